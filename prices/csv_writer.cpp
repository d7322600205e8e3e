/*
 * Writes records as CSV in a given style. The constructor sends the keys through Text and
 * EndRecord, so the header is quoted and ended like the data below it. A field puts the separator
 * before itself, and EndRecord sets first_ again, so the first field of a line gets none.
 */
#include "csv_writer.h"

#include <algorithm>
#include <charconv>

namespace prices {

CsvWriter::CsvWriter(std::span<const std::string_view> keys, OutBuffer& out, CsvStyle style)
    : out_(out), style_(style) {
  if (style_.byteOrderMark) out_.Put("\xEF\xBB\xBF");
  for (const auto key : keys) Text(key);
  EndRecord();
}

void CsvWriter::Separate() {
  if (!first_) out_.Put(style_.separator);
  first_ = false;
}

void CsvWriter::Int(std::int64_t v) {
  Separate();
  out_.PutInt(v);
}

void CsvWriter::Number(double v) {
  Separate();
  if (style_.decimal == '.') {
    out_.PutNumber(v);
    return;
  }
  // The shortest text that reads back as v, as the plain CSV has it, with the
  // style's decimal sign.
  char room[32];
  // A double's shortest text takes at most 24 characters, so it fits and the error code needs no
  // look. 2.5 becomes 2,5 and is not quoted, so a style's decimal sign must differ from its
  // separator.
  char* const end = std::to_chars(room, room + sizeof room, v).ptr;
  std::replace(room, end, '.', style_.decimal);
  out_.Put(std::string_view(room, static_cast<std::size_t>(end - room)));
}

void CsvWriter::Text(std::string_view v) {
  Separate();
  PutCsvText(v, out_, style_.separator);
}

void CsvWriter::EndRecord() {
  out_.Put(style_.lineEnd);
  first_ = true;
}

void PutCsvText(std::string_view v, OutBuffer& out, char separator) {
  bool plain = true;
  for (const char c : v) plain = plain && c != separator && c != '"' && c != '\r' && c != '\n';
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
