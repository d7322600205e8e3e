#include "pendant_name.h"

#include <algorithm>

#include "model/catalogue.h"
#include "utf8/quote.h"

namespace prices {

std::string FoldCase(std::string_view text) {
  std::string out(text);
  for (std::size_t i = 0; i < out.size(); ++i) {
    auto c = static_cast<unsigned char>(out[i]);
    if (c >= 'A' && c <= 'Z') {
      out[i] = static_cast<char>(c + ('a' - 'A'));
      continue;
    }
    if (c != 0xD0 || i + 1 == out.size()) continue;
    // U+0400..U+042F are D0 80..D0 AF; their small letters are 0x20 or 0x50 above.
    const auto next = static_cast<unsigned char>(out[i + 1]);
    if (next >= 0x80 && next <= 0x8F) {  // Ѐ..Џ -> ѐ..џ (D1 90..D1 9F)
      out[i] = static_cast<char>(0xD1);
      out[i + 1] = static_cast<char>(next + 0x10);
    } else if (next >= 0x90 && next <= 0x9F) {  // А..П -> а..п (D0 B0..D0 BF)
      out[i + 1] = static_cast<char>(next + 0x20);
    } else if (next >= 0xA0 && next <= 0xAF) {  // Р..Я -> р..я (D1 80..D1 8F)
      out[i] = static_cast<char>(0xD1);
      out[i + 1] = static_cast<char>(next - 0x20);
    }
    if ((next & 0xC0) == 0x80) ++i;
  }
  return out;
}

std::optional<std::int64_t> PendantByName(std::string_view text) {
  const std::string wanted = FoldCase(text);
  for (std::size_t i = 0; i < model::PendStats.size(); ++i)
    if (FoldCase(model::PendStats[i].PendName) == wanted) return static_cast<std::int64_t>(i);
  return std::nullopt;
}

std::size_t EditDistance(std::u32string_view a, std::u32string_view b) {
  // The table a row at a time: row[j] is the distance from the first i letters
  // of `a` to the first j of `b`; the two rows before it serve the swap.
  std::vector<std::size_t> older(b.size() + 1), before(b.size() + 1), row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::swap(older, before);
    std::swap(before, row);
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const bool same = a[i - 1] == b[j - 1];
      row[j] = std::min({before[j] + 1, row[j - 1] + 1, before[j - 1] + (same ? 0 : 1)});
      // Two neighbours typed the wrong way round: the commonest slip, one edit.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        row[j] = std::min(row[j], older[j - 2] + 1);
    }
  }
  return row[b.size()];
}

std::vector<std::int64_t> PendantsBegunBy(std::string_view text) {
  std::vector<std::int64_t> found;
  const std::u32string part = utf8::CodePoints(FoldCase(text));
  if (part.empty()) return found;
  for (std::size_t i = 0; i < model::PendStats.size(); ++i) {
    const std::u32string name = utf8::CodePoints(FoldCase(model::PendStats[i].PendName));
    // Words begin at the start of the name and after each space.
    for (std::size_t word = 0;; ++word) {
      if (name.compare(word, part.size(), part) == 0) {
        found.push_back(static_cast<std::int64_t>(i));
        break;
      }
      word = name.find(U' ', word);
      if (word == std::u32string::npos) break;
    }
  }
  return found;
}

std::vector<std::int64_t> NearestPendants(std::string_view text) {
  const std::u32string typed = utf8::CodePoints(FoldCase(text));
  std::size_t nearest = std::max<std::size_t>(1, typed.size() / 3);
  std::vector<std::int64_t> found;
  for (std::size_t i = 0; i < model::PendStats.size(); ++i) {
    const std::u32string name = utf8::CodePoints(FoldCase(model::PendStats[i].PendName));
    // The lengths alone put a name out of reach; this also spares the table of
    // a long argument against every name.
    const std::size_t apart =
        typed.size() > name.size() ? typed.size() - name.size() : name.size() - typed.size();
    if (apart > nearest) continue;
    const std::size_t distance = EditDistance(typed, name);
    if (distance > nearest) continue;
    if (distance < nearest) found.clear();
    nearest = distance;
    found.push_back(static_cast<std::int64_t>(i));
  }
  return found;
}

}  // namespace prices
