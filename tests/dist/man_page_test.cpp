// The man page of mertsalin-prices, as the build writes it from --help: every
// option of --help has its entry, the sections a reader looks for are there,
// every column of the output is described, the version is the program's, and
// every example runs.

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "shell.h"

using dist_test::Bash;

namespace {

const std::string& Page() {
  static const std::string page = dist_test::ReadFile(MAN_PAGE);
  return page;
}

// The text of section `name`, up to the next section.
std::string Section(const std::string& name) {
  const std::string plain = ".SH " + name + "\n", quoted = ".SH \"" + name + "\"\n";
  std::size_t start = Page().find(plain);
  if (start == std::string::npos) start = Page().find(quoted);
  if (start == std::string::npos) return {};
  const std::size_t end = Page().find("\n.SH ", start + 1);
  return Page().substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::string Roff(const std::string& text) {
  std::string out;
  for (char c : text) out += c == '-' ? std::string("\\-") : std::string(1, c);
  return out;
}

// The option names of the program's --help: the indented lines that begin with
// a dash, a short form perhaps, then the long name.
std::vector<std::string> OptionsInHelp() {
  const auto run = Bash("\"$1\" --help", {PRICES_EXE});
  const std::regex option("^ +(-[a-z], )?(--[a-z-]+)");
  std::vector<std::string> names;
  std::smatch m;
  for (const auto& line : dist_test::Lines(run.out)) {
    if (!std::regex_search(line, m, option)) continue;
    if (m[1].matched) names.push_back(m[1].str().substr(0, 2));
    names.push_back(m[2].str());
  }
  return names;
}

// The command lines between .nf and .fi under EXAMPLES, unescaped.
std::vector<std::string> Examples() {
  std::vector<std::string> commands;
  bool verbatim = false;
  for (const auto& line : dist_test::Lines(Section("EXAMPLES"))) {
    if (line == ".nf")
      verbatim = true;
    else if (line == ".fi")
      verbatim = false;
    else if (verbatim)
      commands.push_back(std::regex_replace(line, std::regex(R"(\\-)"), "-"));
  }
  return commands;
}

std::string TagOf(std::string text) {
  for (char& c : text)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return text;
}

}  // namespace

class EveryOptionOfHelpHasAnEntry : public testing::TestWithParam<std::string> {};

TEST_P(EveryOptionOfHelpHasAnEntry, UnderOptions) {
  const std::string tag = "\\fB" + Roff(GetParam()) + "\\fR";
  const auto lines = dist_test::Lines(Section("OPTIONS"));
  bool found = false;
  for (std::size_t i = 1; i < lines.size(); ++i)
    found = found || (lines[i - 1] == ".TP" && lines[i].find(tag) != std::string::npos);
  EXPECT_TRUE(found) << GetParam() << " has no entry under OPTIONS";
}

INSTANTIATE_TEST_SUITE_P(Help, EveryOptionOfHelpHasAnEntry, testing::ValuesIn(OptionsInHelp()),
                         [](const auto& info) { return TagOf(info.param); });

class ReaderFindsSection : public testing::TestWithParam<std::string> {};

TEST_P(ReaderFindsSection, WithText) {
  const std::string text = Section(GetParam());
  ASSERT_FALSE(text.empty()) << "no section " << GetParam();
  EXPECT_GT(dist_test::Lines(text).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Page, ReaderFindsSection,
                         testing::Values("NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "OUTPUT COLUMNS",
                                         "EXIT STATUS", "EXAMPLES"),
                         [](const auto& info) { return TagOf(info.param); });

// The columns of the program's own header, with the options that add columns,
// each the tag of an entry (alone or in a list such as "min_gold, max_gold")
// under OUTPUT COLUMNS.
TEST(ManPage, DescribesEveryColumnOfTheOutput) {
  const auto run = Bash("\"$1\" --pendant 1 --level 1 --market --income 1", {PRICES_EXE});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string header = run.out.substr(0, run.out.find('\n'));
  std::vector<std::string> tagged;
  const auto lines = dist_test::Lines(Section("OUTPUT COLUMNS"));
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i - 1] != ".TP") continue;
    std::stringstream tag(lines[i]);
    for (std::string column; std::getline(tag, column, ',');)
      tagged.push_back(column.substr(column.find_first_not_of(' ')));
  }
  std::vector<std::string> columns;
  std::stringstream keys(header);
  for (std::string column; std::getline(keys, column, ',');) columns.push_back(column);
  ASSERT_GT(columns.size(), 1u) << header;
  EXPECT_EQ(tagged, columns);
}

TEST(ManPage, CarriesTheProgramsVersion) {
  const auto run = Bash("\"$1\" --version", {PRICES_EXE});
  ASSERT_EQ(run.status, 0);
  const std::string version = run.out.substr(0, run.out.find('\n'));
  const std::size_t start = Page().find(".TH ");
  ASSERT_NE(start, std::string::npos);
  const std::string header = Page().substr(start, Page().find('\n', start) - start);
  EXPECT_NE(header.find('"' + version + '"'), std::string::npos) << header;
}

class EveryExampleRuns : public testing::TestWithParam<std::string> {};

TEST_P(EveryExampleRuns, AndWritesRows) {
  const std::string prefix = "mertsalin-prices ";
  ASSERT_EQ(GetParam().rfind(prefix, 0), 0u) << GetParam();
  // The example as the shell runs it, with the built program; what it sends to
  // a file is read back.
  const auto run = Bash("rm -f prices.csv; \"$1\" " + GetParam().substr(prefix.size()) +
                            "; status=$?; cat prices.csv 2>/dev/null; exit $status",
                        {PRICES_EXE});
  EXPECT_EQ(run.status, 0) << GetParam();
  EXPECT_EQ(run.err, "") << GetParam();
  EXPECT_GT(dist_test::Lines(run.out).size(), 1u) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Page, EveryExampleRuns, testing::ValuesIn(Examples()),
                         [](const auto& info) { return "example_" + std::to_string(info.index + 1); });
