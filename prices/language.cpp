#include "language.h"

#include <string>

#if __has_include(<libintl.h>)
#define MERTSALIN_GETTEXT 1
#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#endif

#ifndef MERTSALIN_LOCALE_FROM_BIN
#error "MERTSALIN_LOCALE_FROM_BIN must come from the build"
#endif

namespace prices {

#if MERTSALIN_GETTEXT
namespace {

constexpr const char* kDomain = "mertsalin-prices";

// The folder of the running program, empty when it cannot be told.
std::filesystem::path ProgramFolder() {
  std::error_code failed;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", failed);
  return failed ? std::filesystem::path() : exe.parent_path();
}

// A folder that holds a catalogue of ours, in the layout gettext reads.
bool HoldsCatalogues(const std::filesystem::path& folder) {
  std::error_code failed;
  for (const auto& language : std::filesystem::directory_iterator(folder, failed)) {
    std::error_code missing;
    if (std::filesystem::is_regular_file(language.path() / "LC_MESSAGES" / (std::string(kDomain) + ".mo"),
                                         missing))
      return true;
  }
  return false;
}

std::string CatalogueFolder() {
  // The build writes them next to the program; an install, where its locale
  // folder lies from its bin/, wherever the prefix (or a staging folder) put
  // it. No absolute path is built in: the install is relocatable.
  const auto here = ProgramFolder();
  if (here.empty()) return {};
  for (const auto& folder : {here / "locale", (here / MERTSALIN_LOCALE_FROM_BIN).lexically_normal()})
    if (HoldsCatalogues(folder)) return folder.string();
  return {};
}

bool IsPlainC(const char* name) {
  const std::string_view n = name;
  return n == "C" || n == "POSIX";
}

}  // namespace

void UseLanguageOfEnvironment() {
  const std::string folder = CatalogueFolder();
  if (folder.empty()) return;  // nothing to translate with: English
  bindtextdomain(kDomain, folder.c_str());
  // Our texts are UTF-8 like the pendants' names, whatever the character
  // type of the locale; only the messages follow the locale, so numbers and
  // letters are read and written as before.
  bind_textdomain_codeset(kDomain, "UTF-8");
  if (std::setlocale(LC_MESSAGES, "")) return;
  // The locale asked for is not generated on this machine, which leaves the C
  // library in the C locale, where gettext translates nothing. The language
  // is still the user's: gettext takes it from LANGUAGE under any locale but
  // C itself, and C.UTF-8 is always there.
  const char* wanted = nullptr;
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) {
      wanted = value;
      break;
    }
  }
  if (!wanted || IsPlainC(wanted)) return;
  if (!std::setlocale(LC_MESSAGES, "C.UTF-8")) return;
  setenv("LANGUAGE", wanted, 0);  // a LANGUAGE of the user's own still comes first
}

const char* Tr(const char* english) { return dgettext(kDomain, english); }
#else
void UseLanguageOfEnvironment() {}

const char* Tr(const char* english) { return english; }
#endif

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> args) {
  std::string text;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    const auto n = static_cast<std::size_t>(next - '1');
    if (pattern[i] == '%' && next >= '1' && next <= '9' && n < args.size()) {
      text += args.begin()[n];
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

}  // namespace prices
