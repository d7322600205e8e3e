#pragma once

#include <span>
#include <string_view>

#include "out_buffer.h"
#include "records.h"

namespace prices {

// How the fields and records of a CSV are spelt.
struct CsvStyle {
  char separator = ',';
  char decimal = '.';  // of a fraction, such as a tax of 2.5 %
  std::string_view lineEnd = "\n";
  bool byteOrderMark = false;  // UTF-8's, before the header
};

inline constexpr CsvStyle kPlainCsv{};
// What a spreadsheet set to Russian opens by a double click without asking:
// it reads a byte order mark as UTF-8 (else the names come out in the
// system's code page), a semicolon as the separator and a comma as the
// decimal sign, as its locale writes them; lines end as Windows ends them.
inline constexpr CsvStyle kSpreadsheetCsv{
    .separator = ';', .decimal = ',', .lineEnd = "\r\n", .byteOrderMark = true};

// Records under a header line of the keys, the fields apart by the style's
// separator. A text field that holds the separator, a quote or a line break
// is quoted, its quotes doubled.
class CsvWriter final : public RecordSink {
 public:
  CsvWriter(std::span<const std::string_view> keys, OutBuffer& out, CsvStyle style = kPlainCsv);
  void Int(std::int64_t v) override;
  void Number(double v) override;
  void Text(std::string_view v) override;
  void EndRecord() override;

 private:
  void Separate();
  OutBuffer& out_;
  CsvStyle style_;
  bool first_ = true;
};

// The CSV spelling of one text field.
void PutCsvText(std::string_view v, OutBuffer& out, char separator = ',');

}  // namespace prices
