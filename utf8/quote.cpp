#include "utf8/quote.h"

#include <cstdint>

namespace utf8 {

namespace {

constexpr char kHex[] = "0123456789abcdef";

// The length of the valid UTF-8 sequence at the start of `text` and the code
// point it encodes; a length of 0 when the first byte starts none (a stray
// continuation byte, an overlong form, a surrogate, beyond U+10FFFF, cut short).
struct Decoded {
  std::size_t length;
  char32_t code;
};

Decoded DecodeOne(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char b0 = byte(0);
  if (b0 < 0x80) return {1, b0};
  std::size_t length;
  char32_t code, lowest;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2, code = b0 & 0x1Fu, lowest = 0x80;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3, code = b0 & 0x0Fu, lowest = 0x800;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4, code = b0 & 0x07u, lowest = 0x10000;
  } else {
    return {0, 0};
  }
  if (text.size() < length) return {0, 0};
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return {0, 0};
    code = (code << 6) | (byte(i) & 0x3Fu);
  }
  if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {0, 0};
  return {length, code};
}

// Characters that move the cursor, end the line or turn the text around on a
// terminal or in a log viewer.
bool MustEscape(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069);
}

void PutByteEscape(unsigned char b, std::string& out) {
  out += "\\x";
  out += kHex[b >> 4];
  out += kHex[b & 15];
}

void PutCodeEscape(char32_t c, std::string& out) {
  out += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(c >> shift) & 15];
}

// Appends `value` escaped, as much of it as `longest` bytes hold; whether all
// of it did.
bool PutEscaped(std::string_view value, std::size_t longest, std::string& out) {
  std::size_t at = 0;
  while (at < value.size()) {
    const Decoded d = DecodeOne(value.substr(at));
    const std::size_t length = d.length == 0 ? 1 : d.length;
    if (at + length > longest) break;  // a character never comes in halves
    if (d.length == 0) {
      PutByteEscape(static_cast<unsigned char>(value[at]), out);
    } else if (!MustEscape(d.code)) {
      out.append(value, at, length);
    } else if (d.code < 0x80) {
      PutByteEscape(static_cast<unsigned char>(d.code), out);
    } else {
      PutCodeEscape(d.code, out);
    }
    at += length;
  }
  return at == value.size();
}

}  // namespace

std::string Quoted(std::string_view value, std::size_t longest) {
  std::string out = "'";
  if (!PutEscaped(value, longest, out)) out += "...";
  out += "'";
  return out;
}

std::string Escaped(std::string_view value) {
  std::string out;
  PutEscaped(value, value.size(), out);
  return out;
}

std::u32string CodePoints(std::string_view text) {
  std::u32string codes;
  std::size_t at = 0;
  while (at < text.size()) {
    const Decoded d = DecodeOne(text.substr(at));
    if (d.length == 0) {
      codes += static_cast<char32_t>(0x110000 + static_cast<unsigned char>(text[at]));
      ++at;
    } else {
      codes += d.code;
      at += d.length;
    }
  }
  return codes;
}

}  // namespace utf8
