#pragma once

// The one JSON string escaper of every output in JSON: the page's
// descriptions, its texts and manifest, and the price tables.

#include <string>
#include <string_view>

namespace display {

// Hands `text` to `put` (which takes string_views) as a JSON string literal:
// quotes and backslashes escaped, line breaks and tabs by their short escapes,
// other control characters as \u00XX, and everything else, UTF-8 included, as
// it is, in runs rather than a character at a time.
template <class Put>
void PutJsonString(std::string_view text, Put&& put) {
  static constexpr char kHex[] = "0123456789abcdef";
  put(std::string_view("\""));
  std::size_t run = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    put(text.substr(run, i - run));
    run = i + 1;
    switch (c) {
      case '"':
        put(std::string_view("\\\""));
        break;
      case '\\':
        put(std::string_view("\\\\"));
        break;
      case '\n':
        put(std::string_view("\\n"));
        break;
      case '\r':
        put(std::string_view("\\r"));
        break;
      case '\t':
        put(std::string_view("\\t"));
        break;
      default: {
        const char escape[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 15]};
        put(std::string_view(escape, sizeof escape));
      }
    }
  }
  put(text.substr(run));
  put(std::string_view("\""));
}

inline std::string JsonString(std::string_view text) {
  std::string json;
  json.reserve(text.size() + 2);
  PutJsonString(text, [&](std::string_view piece) { json += piece; });
  return json;
}

}  // namespace display
