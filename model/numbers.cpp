/*
 * Converts whole numbers to text and back and edits separators in text; unusable input gives an
 * empty optional, not an exception.
 */
#include "numbers.h"

#include <limits>

namespace model {

// With a comma, 1234567 gets one at position 5, then at 2, giving 1,234,567; for 123456 the loop
// stops at position 1, so none leads the text.
std::string AddSep(std::string_view S, char Chr) {
  std::string result(S);
  if (S.size() <= 4) return result;
  // Positions count from 1; inserting from the right leaves those to the left alone.
  for (auto i = static_cast<std::ptrdiff_t>(S.size()) - 2; i > 1; i -= 3)
    result.insert(static_cast<std::size_t>(i - 1), 1, Chr);
  return result;
}

std::string Decimal(std::int64_t v) { return std::to_string(v); }

std::optional<std::int64_t> StrToInt64(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Blank text or a lone sign ends here; a second sign fails below as a non-digit.
  if (i == text.size()) return std::nullopt;

  // Accumulate the magnitude unsigned so that the most negative value still fits.
  const std::uint64_t limit =
      negative ? std::uint64_t{1} << 63 : std::uint64_t{std::numeric_limits<std::int64_t>::max()};
  std::uint64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return std::nullopt;
    const auto digit = static_cast<std::uint64_t>(c - '0');
    // Tested before multiplying, as unsigned overflow would wrap unnoticed: after
    // 922337203685477580 a positive number takes a 7 but not an 8.
    if (magnitude > (limit - digit) / 10) return std::nullopt;
    magnitude = magnitude * 10 + digit;
  }
  if (!negative) return static_cast<std::int64_t>(magnitude);
  // A magnitude of 2^63 does not fit the signed type, so it cannot be cast and negated like the
  // rest.
  return magnitude == limit ? std::numeric_limits<std::int64_t>::min()
                            : -static_cast<std::int64_t>(magnitude);
}

std::optional<std::int32_t> StrToInt32(std::string_view text) {
  const auto wide = StrToInt64(text);
  if (!wide || *wide < std::numeric_limits<std::int32_t>::min() ||
      *wide > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  return static_cast<std::int32_t>(*wide);
}

std::string RemoveSpaces(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (char c : text)
    if (c != ' ') result += c;
  return result;
}

}  // namespace model
