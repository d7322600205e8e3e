#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "out_buffer.h"
#include "records.h"

namespace prices {

// Width of a UTF-8 text in characters, which is what a terminal lines up.
std::size_t CharCount(std::string_view text);

// First pass of the table: the width of every column over the header and all
// records, and which columns hold text (left-aligned) rather than numbers.
class TableLayout final : public RecordSink {
 public:
  explicit TableLayout(std::span<const std::string_view> keys);
  void Int(std::int64_t v) override;
  void Number(double v) override;
  void Text(std::string_view v) override;
  void EndRecord() override { field_ = 0; }

  std::span<const std::string_view> Keys() const { return keys_; }
  std::size_t Width(std::size_t column) const { return widths_[column]; }
  bool IsText(std::size_t column) const { return text_[column]; }

 private:
  void Measure(std::size_t width);
  std::span<const std::string_view> keys_;
  std::vector<std::size_t> widths_;
  std::vector<bool> text_;
  std::size_t field_ = 0;
};

// Second pass: the header and the records in columns two spaces apart, numbers
// right-aligned, text left-aligned, no trailing spaces.
class TableWriter final : public RecordSink {
 public:
  TableWriter(const TableLayout& layout, OutBuffer& out);
  void Int(std::int64_t v) override;
  void Number(double v) override;
  void Text(std::string_view v) override;
  void EndRecord() override;

 private:
  void Cell(std::string_view text, std::size_t chars, bool leftAligned);
  const TableLayout& layout_;
  OutBuffer& out_;
  std::size_t field_ = 0;
  std::size_t pending_ = 0;  // spaces owed before the next cell
};

}  // namespace prices
