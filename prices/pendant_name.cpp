#include "pendant_name.h"

#include "model/catalogue.h"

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
    if (next >= 0x80 && next <= 0x8F) {         // Ѐ..Џ -> ѐ..џ (D1 90..D1 9F)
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

}  // namespace prices
