#pragma once

// The language of the program's own texts: English, or the translation of
// the user's locale through GNU gettext (the catalogues of prices/po/, domain
// "mertsalin-prices"). The figures of the rows and the column names never
// change with it, so that a script reads the same output in any language.

#include <initializer_list>
#include <string>
#include <string_view>

namespace prices {

// Follows the locale of the environment (LC_ALL, LC_MESSAGES, LANG and
// LANGUAGE, as every GNU program does), with the catalogues that the build
// wrote next to the program, or else those of the install it belongs to.
// Only main calls it: until then, as in the tests that drive the program in
// their own process, every text is the English one. Where the C library has
// no gettext (a Windows build), the texts stay English.
void UseLanguageOfEnvironment();

// The text in the language in force; the English text itself when there is no
// translation. The English is the key, so it stays as it was written.
const char* Tr(const char* english);

// `pattern` with %1 to %9 replaced by the arguments in order, so that a
// translation may put them where its grammar wants them.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace prices
