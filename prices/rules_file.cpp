#include "rules_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>

#include "language.h"
#include "model/rules.h"
#include "rules/reader.h"
#include "utf8/quote.h"

namespace prices {

namespace {

struct CloseFile {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// One byte more than a rules file may hold is read at most, so that the
// reader refuses a larger file in its own words while a huge file, or an
// endless one such as /dev/zero, is never read whole.
bool ReadBounded(const std::string& path, std::string& text, int& failure) {
  const std::unique_ptr<std::FILE, CloseFile> file(std::fopen(path.c_str(), "rb"));
  if (!file) {
    failure = errno ? errno : EIO;
    return false;
  }
  text.resize(rules::kMaxFileBytes + 1);
  std::size_t got = 0;
  while (got < text.size()) {
    const std::size_t n = std::fread(text.data() + got, 1, text.size() - got, file.get());
    if (n == 0) break;
    got += n;
  }
  if (std::ferror(file.get())) {
    failure = errno ? errno : EIO;
    return false;
  }
  text.resize(got);
  return true;
}

}  // namespace

bool UseRulesFile(std::string_view path, std::string& error) {
  // The name leads the line as the reader writes it ("rules.toml:12:8: ..."),
  // escaped as any typed value, so that the line stays one line.
  const std::string shown = utf8::Escaped(path);
  std::string text;
  int failure = 0;
  // A name with a NUL in it would open the file named by the part before it.
  if (path.find('\0') != std::string_view::npos) {
    failure = EINVAL;
  } else if (ReadBounded(std::string(path), text, failure)) {
    rules::ReadResult read = rules::Read(text, shown);
    if (!read.rules) {
      error = "mertsalin-prices: " + read.error;
      return false;
    }
    model::UseRules(std::move(*read.rules));
    return true;
  }
  error = "mertsalin-prices: " + Fill(Tr("%1: cannot be read (%2)"), {shown, std::strerror(failure)});
  return false;
}

std::string RulesLine() {
  if (model::BuiltInRulesInForce()) return {};
  const model::Rules& rules = model::GameRules();
  return Fill(Tr("rules: %1 (%2)"), {rules.Name, rules.Date});
}

}  // namespace prices
