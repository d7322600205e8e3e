// The decisions main takes on its arguments, read as main reads them: first
// as the program got them, with Qt's options still there and no application
// object, then as QApplication left them.

#include "command_line.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Action = CommandLine::Action;

QStringList Arguments(const std::vector<const char*>& given) {
  QStringList arguments{QStringLiteral("mertsalin")};
  for (const char* arg : given) arguments << QString::fromUtf8(arg);
  return arguments;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string Named(const std::vector<const char*>& given) {
  std::string name;
  for (const char* arg : given) name += std::string(name.empty() ? "" : " ") + arg;
  return name.empty() ? "(none)" : name;
}

struct Case {
  std::vector<const char*> given;
  Action action;
  bool forget = false;
  const char* names = nullptr;  // of a refusal: what its line quotes
  const char* rules = "";       // of a start: the rules file it names
  // Of a start: the answer given to the start-up question, and the window on top.
  std::optional<const char*> charLevel = std::nullopt;
  bool onTop = false;
};

void PrintTo(const Case& c, std::ostream* out) { *out << Named(c.given); }

void ExpectDecision(const Case& c, const CommandLine& line) {
  SCOPED_TRACE(Named(c.given));
  EXPECT_EQ(line.action, c.action) << line.text;
  EXPECT_EQ(line.forget, c.forget);
  EXPECT_EQ(line.rules, QString::fromUtf8(c.rules));
  EXPECT_EQ(line.charLevel.has_value(), c.charLevel.has_value());
  if (line.charLevel && c.charLevel) EXPECT_EQ(*line.charLevel, QString::fromUtf8(*c.charLevel));
  EXPECT_EQ(line.onTop, c.onTop);
  switch (c.action) {
    case Action::Start:
      EXPECT_EQ(line.text, "");
      EXPECT_EQ(line.exitStatus, 0);
      break;
    case Action::Help:
      EXPECT_EQ(line.text.rfind("Usage: mertsalin [OPTION]...\n", 0), 0u) << line.text;
      EXPECT_EQ(line.exitStatus, 0);
      break;
    case Action::Version:
      EXPECT_EQ(line.text, "mertsalin " PROJECT_VERSION_TEXT "\n");
      EXPECT_EQ(line.exitStatus, 0);
      break;
    case Action::Refuse:
      EXPECT_EQ(line.exitStatus, 2);
      EXPECT_EQ(line.text.rfind("mertsalin: ", 0), 0u) << line.text;
      ASSERT_FALSE(line.text.empty());
      EXPECT_EQ(line.text.find('\n'), line.text.size() - 1) << "not one line: " << line.text;
      EXPECT_NE(line.text.find(c.names), std::string::npos) << line.text << "does not name " << c.names;
      break;
  }
}

const Case kAsGiven[] = {
    {{}, Action::Start},
    {{"--forget"}, Action::Start, true},
    {{"--forget", "--forget"}, Action::Start, true},
    {{"--help"}, Action::Help},
    {{"-h"}, Action::Help},
    {{"--version"}, Action::Version},
    {{"--version", "--help"}, Action::Help},
    {{"--forget", "--version"}, Action::Version},
    // Qt's options, with their values, are the toolkit's to take.
    {{"-platform", "offscreen", "--forget"}, Action::Start, true},
    {{"--forget", "--platform", "offscreen"}, Action::Start, true},
    {{"-style", "fusion", "-reverse"}, Action::Start},
    {{"-style=fusion", "--forget"}, Action::Start, true},
    {{"-display", ":1", "-geometry", "300x200+0+0", "--forget"}, Action::Start, true},
    {{"-platform", "offscreen", "--help"}, Action::Help},
    {{"-display", ":1", "--version"}, Action::Version},
    // What follows a Qt option that takes a value is that value, as Qt takes it.
    {{"-qwindowtitle", "--help"}, Action::Start},
    {{"-qwindowtitle", "--forget"}, Action::Start},
    {{"-qwindowtitle", "--bogus", "--forget"}, Action::Start, true},
    // A rules file, in each spelling; the last one named counts.
    {{"--rules", "patch.toml"}, Action::Start, false, nullptr, "patch.toml"},
    {{"--rules=patch.toml", "--forget"}, Action::Start, true, nullptr, "patch.toml"},
    {{"-rules", "/tmp/п а т ч.toml"}, Action::Start, false, nullptr, "/tmp/п а т ч.toml"},
    {{"--rules", "a.toml", "--rules", "b.toml"}, Action::Start, false, nullptr, "b.toml"},
    {{"--rules", "--forget"}, Action::Start, false, nullptr, "--forget"},
    {{"-platform", "offscreen", "--rules", "patch.toml"}, Action::Start, false, nullptr, "patch.toml"},
    {{"-qwindowtitle", "--rules", "patch.toml"}, Action::Refuse, false, "'patch.toml' is not an option"},
    {{"--rules", "patch.toml", "--help"}, Action::Help},
    // The start-up question's answer, in each spelling, passed on as typed:
    // the question's own reading decides whether it stands for the answer.
    {{"--char-level", "50"}, Action::Start, false, nullptr, "", "50"},
    {{"--char-level=50", "--forget"}, Action::Start, true, nullptr, "", "50"},
    {{"-char-level", "3"}, Action::Start, false, nullptr, "", "3"},
    {{"--char-level", "abc"}, Action::Start, false, nullptr, "", "abc"},
    {{"--char-level", ""}, Action::Start, false, nullptr, "", ""},
    {{"--char-level", "80", "--char-level", "50"}, Action::Start, false, nullptr, "", "50"},
    {{"-platform", "offscreen", "--char-level", "50", "--on-top"},
     Action::Start,
     false,
     nullptr,
     "",
     "50",
     true},
    {{"--on-top"}, Action::Start, false, nullptr, "", std::nullopt, true},
    {{"--on-top", "--on-top", "--rules", "p.toml"},
     Action::Start,
     false,
     nullptr,
     "p.toml",
     std::nullopt,
     true},
    {{"--char-level", "50", "--help"}, Action::Help},
    {{"--char-level"}, Action::Refuse, false, "'--char-level'"},
    {{"--on-top=yes"}, Action::Refuse, false, "'--on-top'"},
    {{"--on-top", "50"}, Action::Refuse, false, "'50' is not an option"},
    // A bad argument is refused before anything else is done.
    {{"--bogus"}, Action::Refuse, false, "'--bogus' is an unknown option"},
    {{"-x"}, Action::Refuse, false, "'-x' is an unknown option"},
    {{"-hv"}, Action::Refuse, false, "'-hv'"},
    {{"--bogus=1"}, Action::Refuse, false, "'--bogus' is"},
    {{"stray"}, Action::Refuse, false, "'stray' is not an option"},
    {{"--forget", "stray"}, Action::Refuse, false, "'stray'"},
    {{"--", "--forget"}, Action::Refuse, false, "'--forget' is not an option"},
    {{"--help", "--bogus"}, Action::Refuse, false, "'--bogus'"},
    {{"--version", "stray"}, Action::Refuse, false, "'stray'"},
    {{"-platform", "offscreen", "-x"}, Action::Refuse, false, "'-x'"},
    {{"-platform"}, Action::Refuse, false, "'-platform'"},
    {{"--forget=yes"}, Action::Refuse, false, "'--forget'"},
    {{"--rules"}, Action::Refuse, false, "'--rules'"},
    {{"--rules="}, Action::Refuse, false, "'--rules=' names no file"},
    {{"--rules", ""}, Action::Refuse, false, "'--rules' names no file"},
    {{"--rules", "patch.toml", "stray"}, Action::Refuse, false, "'stray' is not an option"},
    {{"-reverse=1"}, Action::Refuse, false, "'-reverse'"},
    {{"--a\nb"}, Action::Refuse, false, "'--a\\x0ab'"},
    {{"sto\x1b[2Jp"}, Action::Refuse, false, "'sto\\x1b[2Jp'"},
};

class AsGiven : public testing::TestWithParam<Case> {};

TEST_P(AsGiven, Decides) { ExpectDecision(GetParam(), ReadCommandLine(Arguments(GetParam().given))); }

INSTANTIATE_TEST_SUITE_P(CommandLine, AsGiven, testing::ValuesIn(kAsGiven));

// After QApplication on the offscreen platform: it took what it knows, and
// anything left must be the program's own.
const Case kLeftByQt[] = {
    {{}, Action::Start},
    {{"--forget"}, Action::Start, true},
    {{"--rules", "patch.toml", "--forget"}, Action::Start, true, nullptr, "patch.toml"},
    {{"--char-level", "50", "--on-top"}, Action::Start, false, nullptr, "", "50", true},
    {{"--version"}, Action::Version},
    {{"--rules"}, Action::Refuse, false, "'--rules'"},
    {{"-display", ":1", "--forget"},
     Action::Refuse,
     false,
     "'-display' is a Qt option that the offscreen platform does not take"},
    {{"-platform=xcb"},
     Action::Refuse,
     false,
     "'-platform=xcb': Qt takes the value of -platform as the next"},
    {{"--bogus"}, Action::Refuse, false, "'--bogus' is an unknown option"},
    {{"stray"}, Action::Refuse, false, "'stray' is not an option"},
};

class LeftByQt : public testing::TestWithParam<Case> {};

TEST_P(LeftByQt, Decides) {
  ExpectDecision(GetParam(), ReadCommandLineLeft(Arguments(GetParam().given), QStringLiteral("offscreen")));
}

INSTANTIATE_TEST_SUITE_P(CommandLine, LeftByQt, testing::ValuesIn(kLeftByQt));

// The option names of a text: its words of a dash or two and a letter, without
// the commas between them.
std::set<std::string> OptionNames(const std::string& text) {
  std::set<std::string> names;
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    while (!word.empty() && (word.back() == ',' || word.back() == '\n')) word.pop_back();
    const std::size_t dashes = word.rfind("--", 0) == 0 ? 2 : word.rfind('-', 0) == 0 ? 1 : 0;
    if (dashes && word.size() > dashes && std::isalpha(static_cast<unsigned char>(word[dashes])))
      names.insert(word);
  }
  return names;
}

TEST(CommandLineHelp, ListsTheOptionsAnErrorLineAllows) {
  std::string listed;  // the option lines of --help, up to the words on each
  for (const std::string& line : Lines(ReadCommandLine(Arguments({"--help"})).text))
    if (line.rfind("  -", 0) == 0) listed += line.substr(0, line.find("  ", 2)) + "\n";
  const std::string refusal = ReadCommandLine(Arguments({"--bogus"})).text;
  const std::size_t allowed = refusal.find("allowed: ");
  ASSERT_NE(allowed, std::string::npos) << refusal;
  auto named = OptionNames(refusal.substr(allowed));
  named.erase("-platform");  // the example of Qt's options
  EXPECT_EQ(OptionNames(listed), named) << listed << refusal;
  EXPECT_EQ(OptionNames(listed), (std::set<std::string>{"--forget", "--rules", "--char-level", "--on-top",
                                                        "-h", "--help", "--version"}));
}

TEST(CommandLineHelp, KeepsToEightyColumns) {
  for (const std::string& line : Lines(ReadCommandLine(Arguments({"--help"})).text))
    EXPECT_LE(QString::fromStdString(line).size(), 80) << line;
}

}  // namespace
