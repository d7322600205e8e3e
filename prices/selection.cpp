/*
 * Turns the text of one option into the spans it selects. ParseSelection deals with `all` and with
 * a word that fills the whole text, then cuts at commas and gives each piece to ReadItem, which
 * looks for a word, then for a range, and leaves single numbers and range ends to ReadValue.
 * Failure comes back as an empty optional with `problem` already set, so the first bad piece ends
 * the parse and the spans read before it are dropped.
 */
#include "selection.h"

#include <charconv>
#include <string>

#include "language.h"
#include "pendant_name.h"

namespace prices {

std::optional<std::int64_t> ParseWhole(std::string_view text, bool& tooBig) {
  tooBig = false;
  if (text.empty()) return std::nullopt;
  // from_chars takes a lone minus or "-+5" apart; require a digit after the sign.
  const std::size_t first = text[0] == '-' ? 1 : 0;
  if (first == text.size() || text[first] < '0' || text[first] > '9') return std::nullopt;
  std::int64_t v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // from_chars stops at the first character that is no digit, so "12x" ends early and is refused
  // here. As this stands before the overflow test, `tooBig` is set only for text that is digits to
  // its end.
  if (end != text.data() + text.size()) return std::nullopt;
  if (ec == std::errc::result_out_of_range) {
    tooBig = true;
    return std::nullopt;
  }
  if (ec != std::errc()) return std::nullopt;
  return v;
}

namespace {

std::optional<std::int64_t> ReadValue(std::string_view text, const ValueRules& rules, std::string& problem,
                                      std::string& hint) {
  if (rules.word) {
    if (auto v = rules.word(text)) return v;
    if (!rules.numbers) {
      problem = Tr("is not one of the allowed words");
      return std::nullopt;
    }
  }
  bool tooBig = false;
  const auto v = ParseWhole(text, tooBig);
  if (!v) {
    const std::string_view notWord =
        rules.notWord.empty() ? Tr("is neither an allowed name nor a whole number") : rules.notWord;
    problem = tooBig ? Tr("is out of range") : rules.word ? notWord : Tr("is not a whole number");
    // Empty text gets here as the missing end of a range like "5-"; ReadItem then puts its own
    // reason in place of this one.
    if (text.empty())
      problem = Tr("has an empty item");
    else if (rules.word && rules.hint && !tooBig)
      hint = rules.hint(text);
    return std::nullopt;
  }
  if (*v < rules.min || *v > rules.max) {
    problem = Tr("is out of range");
    return std::nullopt;
  }
  return v;
}

std::optional<Span> ReadItem(std::string_view typed, const ValueRules& rules, std::string& problem,
                             std::string& hint) {
  std::string kept(typed);
  // "1 000 000" becomes 1000000, and an item of spaces alone becomes empty and is refused below.
  if (rules.dropSpaces) std::erase(kept, ' ');
  const std::string_view item = kept;
  if (item.empty()) {
    problem = Tr("has an empty item");
    return std::nullopt;
  }
  if (FoldCase(item) == "all") {
    problem = Tr("may use `all` only on its own");
    return std::nullopt;
  }
  if (rules.word) {
    if (auto v = rules.word(item)) return Span{*v, *v, true};
  }
  // A leading minus belongs to the first number, so the range hyphen is the
  // first one after it.
  const std::size_t dash = rules.allowRanges ? item.find('-', 1) : std::string_view::npos;
  if (dash == std::string_view::npos) {
    const auto v = ReadValue(item, rules, problem, hint);
    if (!v) return std::nullopt;
    return Span{*v, *v, true};
  }
  // "-5--2" splits at index 2 into "-5" and "-2"; a lone "-5" has no hyphen after its first
  // character and was read above as one value.
  const auto lo = ReadValue(item.substr(0, dash), rules, problem, hint);
  if (!lo) return std::nullopt;
  const auto hi = ReadValue(item.substr(dash + 1), rules, problem, hint);
  if (!hi) {
    if (item.size() == dash + 1) problem = Tr("is a range without an end");
    return std::nullopt;
  }
  if (*hi < *lo) {
    problem = Tr("is a reversed range");
    return std::nullopt;
  }
  // Even "5-5" is not `named`, unlike "5"; ForEachInput uses this to leave out gold rows without a
  // gold price unless gold was named.
  return Span{*lo, *hi, false};
}

}  // namespace

std::optional<Selection> ParseSelection(std::string_view text, const ValueRules& rules, std::string& problem,
                                        std::string& hint) {
  if (text.empty()) {
    problem = Tr("is empty");
    return std::nullopt;
  }
  if (FoldCase(text) == "all") {
    if (!rules.allowAll) {
      problem = Tr("is not allowed for this option");
      return std::nullopt;
    }
    return Selection::All();
  }
  // A whole word is tried before splitting, for names with commas in them.
  if (rules.word) {
    if (auto v = rules.word(text)) return Selection::Of(*v);
  }
  Selection selection;
  std::size_t start = 0;
  // Spans are neither sorted nor merged, so "3,1-5" selects 3 twice. The empty pieces of "1,,2" or
  // "1," reach ReadItem and are refused there.
  while (true) {
    const std::size_t comma = text.find(',', start);
    const auto item = text.substr(start, comma == std::string_view::npos ? text.npos : comma - start);
    const auto span = ReadItem(item, rules, problem, hint);
    if (!span) return std::nullopt;
    selection.spans.push_back(*span);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return selection;
}

}  // namespace prices
