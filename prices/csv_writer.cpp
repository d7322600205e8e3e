#include "csv_writer.h"

namespace prices {

CsvWriter::CsvWriter(std::span<const std::string_view> keys, OutBuffer& out) : out_(out) {
  for (const auto key : keys) Text(key);
  EndRecord();
}

void CsvWriter::Separate() {
  if (!first_) out_.Put(',');
  first_ = false;
}

void CsvWriter::Int(std::int64_t v) {
  Separate();
  out_.PutInt(v);
}

void CsvWriter::Number(double v) {
  Separate();
  out_.PutNumber(v);
}

void CsvWriter::Text(std::string_view v) {
  Separate();
  PutCsvText(v, out_);
}

void CsvWriter::EndRecord() {
  out_.Put('\n');
  first_ = true;
}

void PutCsvText(std::string_view v, OutBuffer& out) {
  bool plain = true;
  for (const char c : v) plain = plain && c != ',' && c != '"' && c != '\r' && c != '\n';
  if (plain) {
    out.Put(v);
    return;
  }
  out.Put('"');
  for (const char c : v) {
    if (c == '"') out.Put('"');
    out.Put(c);
  }
  out.Put('"');
}

}  // namespace prices
