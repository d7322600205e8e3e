// Typed numbers: every text a number dialog or the price field can be given.
//
// Property: a text is accepted exactly when it is a decimal whole number in
// range (leading spaces, one optional sign, ASCII digits to the end), and the
// accepted value is the one std::from_chars reads; spaces are removed where
// the window removes them; whatever is accepted, the range rules keep the
// state inside its bounds. The input is tried as bytes straight into the
// model, and as UTF-16 code units through QString, the way the window reads
// its fields, so surrogates, full-width and other digits and NUL all come by.

#include <QString>
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "check.h"
#include "model/entry.h"
#include "model/numbers.h"
#include "model/sale.h"
#include "model/state.h"

namespace {

// The reference reading, written apart from the model: trim the leading
// spaces, take the sign, hand ASCII digits to std::from_chars.
template <typename Int, typename Char>
std::optional<Int> Reference(std::basic_string_view<Char> text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == Char(' ')) ++i;
  std::string ascii;
  for (; i < text.size(); ++i) {
    const auto c = static_cast<std::uint32_t>(static_cast<std::make_unsigned_t<Char>>(text[i]));
    if (c > 0x7F) return std::nullopt;
    ascii += static_cast<char>(c);
  }
  // from_chars reads a minus itself but no plus; "+-5" is no number.
  if (ascii.starts_with('+')) {
    ascii.erase(0, 1);
    if (ascii.starts_with('-')) return std::nullopt;
  }
  if (ascii.empty() || ascii == "-") return std::nullopt;
  for (std::size_t k = ascii[0] == '-' ? 1 : 0; k < ascii.size(); ++k)
    if (ascii[k] < '0' || ascii[k] > '9') return std::nullopt;
  Int v{};
  const auto [end, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), v, 10);
  if (ec != std::errc() || end != ascii.data() + ascii.size()) return std::nullopt;
  return v;
}

template <typename Char>
std::basic_string<Char> WithoutSpaces(std::basic_string_view<Char> text) {
  std::basic_string<Char> out;
  for (const Char c : text)
    if (c != Char(' ')) out += c;
  return out;
}

// Bytes straight into the model's readers.
void CheckBytes(std::string_view text) {
  FUZZ_CHECK(model::StrToInt64(text) == Reference<std::int64_t>(text));
  FUZZ_CHECK(model::StrToInt32(text) == Reference<std::int32_t>(text));
  const std::string bare = model::RemoveSpaces(text);
  FUZZ_CHECK(bare == WithoutSpaces(text));
}

// A text of the window, read as the window reads each of its fields.
void CheckWindowText(const QString& typed) {
  const std::u16string units = typed.toStdU16String();
  const std::u16string_view view = units;
  const std::string utf8 = typed.toStdString();

  // The character level, pendant level and resales dialogs.
  const auto small = model::StrToInt32(utf8);
  FUZZ_CHECK(small == Reference<std::int32_t>(view));
  if (small) {
    const auto level = model::AcceptCharLevel(*small, 4);
    FUZZ_CHECK(level >= model::kMinCharLevel && level <= model::kMaxCharLevel);
    FUZZ_CHECK(level == (*small >= 4 && *small <= 79 ? *small : 4));
    for (const std::int32_t top : {1, 96, 100}) {
      const auto pend = model::AcceptPendLevel(*small, top, 1);
      FUZZ_CHECK(pend >= 1 && pend <= top);
    }
    const auto resales = model::AcceptReSellCount(*small, 10);
    FUZZ_CHECK(resales >= 0 && resales <= model::kMaxReSellCount);
  }

  // The crystal rate dialog drops the digit-group spaces first.
  const QString rateText = QString(typed).remove(u' ');
  const std::u16string rateUnits = WithoutSpaces(view);
  FUZZ_CHECK(rateText.toStdU16String() == rateUnits);
  const auto rate = model::StrToInt64(rateText.toStdString());
  FUZZ_CHECK(rate == Reference<std::int64_t>(std::u16string_view(rateUnits)));
  if (rate) {
    const auto clamped = model::ClampCrystRate(*rate);
    FUZZ_CHECK(clamped >= model::kMinCrystRate && clamped <= model::kMaxCrystRate);
    FUZZ_CHECK(clamped == std::clamp<std::int64_t>(*rate, model::kMinCrystRate, model::kMaxCrystRate));
  }

  // The price field: read without removing spaces on a key release, with the
  // spaces removed by the calculate button; a text that does not read keeps
  // the settled price.
  model::CalcState s;
  s.SellPrice = 777;
  FUZZ_CHECK(model::TypedPrice(s, utf8) == Reference<std::int64_t>(view).value_or(777));
  FUZZ_CHECK(model::TypedPrice(s, model::RemoveSpaces(utf8)) ==
             Reference<std::int64_t>(std::u16string_view(rateUnits)).value_or(777));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CheckBytes(bytes);

  std::u16string units(size / 2, u'\0');
  std::memcpy(units.data(), data, units.size() * sizeof(char16_t));
  CheckWindowText(QString::fromStdU16String(units));
  // The bytes read as UTF-8 (invalid sequences become U+FFFD), as a paste does.
  CheckWindowText(QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())));
  return 0;
}
