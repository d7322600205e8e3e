#pragma once

#include <span>
#include <string_view>

#include "out_buffer.h"
#include "records.h"

namespace prices {

// Comma-separated records under a header line of the keys. A text field that
// holds a comma, a quote or a line break is quoted, its quotes doubled.
class CsvWriter final : public RecordSink {
 public:
  CsvWriter(std::span<const std::string_view> keys, OutBuffer& out);
  void Int(std::int64_t v) override;
  void Number(double v) override;
  void Text(std::string_view v) override;
  void EndRecord() override;

 private:
  void Separate();
  OutBuffer& out_;
  bool first_ = true;
};

// The CSV spelling of one text field.
void PutCsvText(std::string_view v, OutBuffer& out);

}  // namespace prices
