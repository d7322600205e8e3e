#pragma once

#include <string>
#include <string_view>

namespace utf8 {

// A value echoed in an error line, between single quotes, so that whatever a
// script passed cannot break the line or restyle the terminal: C0 and C1
// controls, DEL, the line and paragraph separators and the bidirectional
// controls are escaped (\x1b, \u009b, \u202e), every byte that is not part of
// valid UTF-8 prints as \xHH, and a value longer than `longest` bytes is cut
// at a character boundary and marked with "...". The result is always valid
// UTF-8 on one line.
std::string Quoted(std::string_view value, std::size_t longest = 80);

// The same escapes without the quotes and whole, however long: for a file
// name that leads a line ("rules.toml:12:8: ..."), where quotes would keep an
// editor from finding the place.
std::string Escaped(std::string_view value);

// The code points of UTF-8 text, for comparing letters rather than bytes. A
// byte that starts no valid sequence counts as one unit of its own, above
// U+10FFFF, so that it never equals a letter nor is taken as part of one.
std::u32string CodePoints(std::string_view text);

}  // namespace utf8
