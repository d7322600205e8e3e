/*
 * Prints records as aligned columns in two passes over the same records. TableLayout first finds
 * the widest cell of each column, header included; TableWriter then pads the cells to those
 * widths. Both count the cells of a record in field_, which EndRecord sets back to 0, so it must
 * follow each record in either pass.
 */
#include "table_writer.h"

#include <algorithm>
#include <charconv>

namespace prices {

namespace {

constexpr std::size_t kGap = 2;

// The returned view points into `room` and lasts only as long as it does.
std::string_view NumberText(double v, char (&room)[32]) {
  const auto end = std::to_chars(room, room + sizeof room, v).ptr;
  return {room, static_cast<std::size_t>(end - room)};
}

}  // namespace

std::size_t CharCount(std::string_view text) {
  // Every byte that does not continue a sequence starts a character.
  return static_cast<std::size_t>(std::count_if(
      text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

TableLayout::TableLayout(std::span<const std::string_view> keys)
    : keys_(keys), widths_(keys.size()), text_(keys.size(), false) {
  for (std::size_t i = 0; i < keys.size(); ++i) widths_[i] = CharCount(keys[i]);
}

void TableLayout::Measure(std::size_t width) {
  widths_[field_] = std::max(widths_[field_], width);
  ++field_;
}

void TableLayout::Int(std::int64_t v) {
  char room[24];
  Measure(IntText(v, room).size());
}

void TableLayout::Number(double v) {
  char room[32];
  Measure(NumberText(v, room).size());
}

void TableLayout::Text(std::string_view v) {
  text_[field_] = true;
  Measure(CharCount(v));
}

TableWriter::TableWriter(const TableLayout& layout, OutBuffer& out) : layout_(layout), out_(out) {
  // The header is written at once, so `layout` must have measured the records before the writer is
  // built.
  for (const auto key : layout.Keys()) Cell(key, CharCount(key), layout.IsText(field_));
  EndRecord();
}

void TableWriter::Cell(std::string_view text, std::size_t chars, bool leftAligned) {
  // The subtraction is unsigned and would wrap around for a cell wider than its measured column,
  // so both passes must get the same cells.
  const std::size_t pad = layout_.Width(field_) - chars;
  out_.PutSpaces(pending_);
  pending_ = 0;
  if (leftAligned) {
    out_.Put(text);
    // Padding is owed, not written, so that EndRecord can drop it after the last column: "ab" in
    // width 5 owes 3 spaces, and kGap more if another cell follows.
    pending_ = pad;
  } else {
    out_.PutSpaces(pad);
    out_.Put(text);
  }
  ++field_;
  if (field_ < layout_.Keys().size()) pending_ += kGap;
}

void TableWriter::Int(std::int64_t v) {
  char room[24];
  const auto text = IntText(v, room);
  Cell(text, text.size(), false);
}

void TableWriter::Number(double v) {
  char room[32];
  const auto text = NumberText(v, room);
  Cell(text, text.size(), false);
}

void TableWriter::Text(std::string_view v) { Cell(v, CharCount(v), true); }

void TableWriter::EndRecord() {
  out_.Put('\n');
  field_ = 0;
  pending_ = 0;
}

}  // namespace prices
