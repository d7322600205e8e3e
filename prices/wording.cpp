/*
 * Builds the phrases for numbers, ranges and lists, and cuts help text into lines.
 */
#include "wording.h"

#include "language.h"

namespace prices {

std::string Num(std::int64_t v) { return std::to_string(v); }

std::string FromTo(std::int64_t lo, std::int64_t hi) { return Fill(Tr("%1 to %2"), {Num(lo), Num(hi)}); }

std::string Listed(const std::vector<std::string_view>& items, std::string_view last) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // With " or " as `last`, two items give "A or B"; one item gets no separator, and an empty
    // list gives an empty text.
    if (i > 0) text += i + 1 == items.size() ? last : ", ";
    text += items[i];
  }
  return text;
}

std::string Either(const std::vector<std::string_view>& items) { return Listed(items, Tr(" or ")); }

std::vector<std::string> HelpLines(std::string_view text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('\n', start);
    lines.emplace_back(text.substr(start, end == std::string_view::npos ? text.npos : end - start));
    // A text that ends in a line break yields a final empty line, and an empty text yields one
    // empty line.
    if (end == std::string_view::npos) return lines;
    start = end + 1;
  }
}

}  // namespace prices
