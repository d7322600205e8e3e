// The Russian man page of mertsalin-prices, written from its Russian --help:
// help2man's Russian headings, an entry for every option, the output columns
// as a section of their own, and every example runs.

#include <gtest/gtest.h>

#include <regex>

#include "shell.h"

namespace {

// Read on first use and then kept, so the text is ready when the instantiations below ask for
// their parameters.
const std::string& Page() {
  static const std::string page = dist_test::ReadFile(RU_MAN_PAGE);
  return page;
}

// Roff source of one section, from its heading to the next .SH or the end of the page. The heading
// may stand in quotes, so both spellings are tried; an absent section gives an empty string.
std::string Section(const std::string& name) {
  std::size_t start = Page().find(".SH " + name + "\n");
  if (start == std::string::npos) start = Page().find(".SH \"" + name + "\"\n");
  if (start == std::string::npos) return {};
  const std::size_t end = Page().find("\n.SH ", start + 1);
  return Page().substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Long option names from the help, collected while the tests are registered, before one of them
// runs. A line such as "  -h, --help" yields --help.
std::vector<std::string> OptionsInHelp() {
  const auto run = dist_test::Bash("LANG=C \"$1\" --help", {PRICES_EXE});
  const std::regex option("^ +(-[a-z], )?(--[a-z-]+)");
  std::vector<std::string> names;
  std::smatch m;
  for (const auto& line : dist_test::Lines(run.out))
    if (std::regex_search(line, m, option)) names.push_back(m[2].str());
  return names;
}

// Commands are the lines between .nf and .fi, with the roff escape \- turned back into a dash.
std::vector<std::string> Examples() {
  std::vector<std::string> commands;
  bool verbatim = false;
  for (const auto& line : dist_test::Lines(Section("ПРИМЕРЫ"))) {
    if (line == ".nf")
      verbatim = true;
    else if (line == ".fi")
      verbatim = false;
    else if (verbatim)
      commands.push_back(std::regex_replace(line, std::regex(R"(\\-)"), "-"));
  }
  return commands;
}

class RussianSection : public testing::TestWithParam<std::string> {};

TEST_P(RussianSection, IsThereWithText) {
  const std::string text = Section(GetParam());
  ASSERT_FALSE(text.empty()) << "no section " << GetParam();
  EXPECT_GT(dist_test::Lines(text).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Page, RussianSection,
                         testing::Values("ИМЯ", "ОБЗОР", "ОПИСАНИЕ", "ПАРАМЕТРЫ", "СТОЛБЦЫ ВЫВОДА",
                                         "КОД ВЫХОДА", "ПРИМЕРЫ", "СМОТРИТЕ ТАКЖЕ"),
                         [](const auto& info) { return "section_" + std::to_string(info.index + 1); });

// The description is the Russian help's, not the English one's.
TEST(RussianPage, DescribesInRussian) {
  EXPECT_NE(Section("ОПИСАНИЕ").find("Печатает коридор цен рынка"), std::string::npos);
  EXPECT_EQ(Page().find("Prints the market's price band"), std::string::npos);
}

class RussianEntry : public testing::TestWithParam<std::string> {};

TEST_P(RussianEntry, UnderParameters) {
  // For --help the tag is \fB\-\-help\fR. The closing \fR keeps a longer name that starts the same
  // way from passing for this option.
  std::string tag = "\\fB";
  for (const char c : GetParam()) tag += c == '-' ? std::string("\\-") : std::string(1, c);
  tag += "\\fR";
  const auto lines = dist_test::Lines(Section("ПАРАМЕТРЫ"));
  bool found = false;
  for (std::size_t i = 1; i < lines.size(); ++i)
    found = found || (lines[i - 1] == ".TP" && lines[i].find(tag) != std::string::npos);
  EXPECT_TRUE(found) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Help, RussianEntry, testing::ValuesIn(OptionsInHelp()), [](const auto& info) {
  // GoogleTest takes only letters, digits and underscores here, so --help becomes option__help.
  std::string name = info.param;
  for (char& c : name)
    if (c == '-') c = '_';
  return "option" + name;
});

class RussianExample : public testing::TestWithParam<std::string> {};

TEST_P(RussianExample, RunsAndWritesRows) {
  const std::string prefix = "mertsalin-prices ";
  // Checked first, because the substr below cuts this many characters off whatever the command is.
  ASSERT_EQ(GetParam().rfind(prefix, 0), 0u) << GetParam();
  // What an example sends to a file comes to standard output here instead.
  const std::string args = std::regex_replace(GetParam().substr(prefix.size()), std::regex(" > [^ ]+$"), "");
  // The arguments go into the script unquoted, so bash splits them as at a prompt; the program's
  // path travels separately as $1.
  const auto run = dist_test::Bash("\"$1\" " + args, {PRICES_EXE});
  EXPECT_EQ(run.status, 0) << GetParam();
  // A message on standard error fails the example even when the status is 0.
  EXPECT_EQ(run.err, "") << GetParam();
  EXPECT_GT(dist_test::Lines(run.out).size(), 1u) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Page, RussianExample, testing::ValuesIn(Examples()),
                         [](const auto& info) { return "example_" + std::to_string(info.index + 1); });

}  // namespace
