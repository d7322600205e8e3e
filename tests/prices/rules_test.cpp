// Other rules than the built-in ones: --print-rules writes the rules in force
// as a file that reads back to them, --rules prices by a file's rules, changing
// the rows exactly where its changed numbers enter the formulas, a file that
// cannot be read or holds a mistake is refused with one line that says where,
// and the outputs say which rules they follow.
//
// Every run with --rules is a process of its own (RunProgram): the rules of a
// run stay in force in the process that read them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "damage.h"
#include "model/rules.h"
#include "rules/reader.h"
#include "run_prices.h"

namespace {

using prices_test::Csv;
using prices_test::Lines;
using prices_test::ParseCsv;
using prices_test::RunProgram;
using prices_test::RunWith;
using prices_test::WriteTemp;

// The built-in rules as the program prints them.
std::string Printed() {
  const auto run = RunWith({"--print-rules"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  return run.out;
}

// `text` with `from` replaced by `to`, the first time it occurs after `after`.
std::string Replaced(std::string text, const std::string& after, const std::string& from,
                     const std::string& to) {
  const std::size_t at = text.find(from, text.find(after));
  EXPECT_NE(text.find(after), std::string::npos) << after;
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The printed rules under a name and date of their own.
std::string Renamed(const std::string& name = "Патч") {
  return Replaced(Replaced(Printed(), "", "name = \"Зурмала Онлайн\"", "name = \"" + name + "\""), "",
                  "date = 2026-12-15", "date = 2026-12-20");
}

Csv CsvOfProgram(const std::vector<std::string>& args) {
  const auto run = RunProgram(args);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  return ParseCsv(run.out);
}

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

TEST(PrintRules, ReadsBackAsTheBuiltInRules) {
  const rules::ReadResult read = rules::Read(Printed(), "printed.toml");
  ASSERT_EQ(read.error, "");
  EXPECT_EQ(*read.rules, model::BuiltInRules());
  // The program itself writes the same.
  EXPECT_EQ(RunProgram({"--print-rules"}).out, Printed());
}

TEST(PrintRules, WritesTheRulesOfTheFileInForce) {
  const std::string file = WriteTemp("forty.toml", Renamed() +
                                                       "\n[[pendant]]\nname = \"Новичок\"\n"
                                                       "BasicPrice = 10\nOverPrice = 10\n"
                                                       "LastLevel = 100\nOverlevel = 100\n");
  const auto run = RunProgram({"--rules", file, "--print-rules"});
  ASSERT_EQ(run.status, 0) << run.err;
  const rules::ReadResult printed = rules::Read(run.out, "printed.toml");
  ASSERT_EQ(printed.error, "");
  EXPECT_EQ(printed.rules->Name, "Патч");
  EXPECT_EQ(printed.rules->Pendants.size(), 40u);
  EXPECT_EQ(printed.rules->Pendants.back().PendName, "Новичок");
}

TEST(Rules, AFileOfTheBuiltInRulesChangesNoOutput) {
  const std::string file = WriteTemp("same.toml", Printed());
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--version"},
                                               {"--pendant", "17", "--level", "76-78"},
                                               {"--pendant", "17", "--level", "76-78", "--format", "table"},
                                               {"--pendant", "17", "--level", "76-78", "--format", "json"},
                                               {"--list", "--format", "json"},
                                               {"--help"}}) {
    const auto run = RunProgram(With({"--rules", file}, args));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, RunWith(args).out) << args[0];
  }
}

// A patch of the game: the guildless seller's tax with the big bag
// under the law goes from 10 to 25 %, and Антимаг's OverPrice from 15 to 20.
class Patch : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string text = Renamed();
    text = Replaced(text, "[tax.law_in_force]", "rate = 10.0", "rate = 25.0");
    text = Replaced(text, "name = \"Антимаг\"", "OverPrice = 15", "OverPrice = 20");
    file_ = new std::string(WriteTemp("patch.toml", text));
  }
  static void TearDownTestSuite() { delete file_; }

  static std::vector<std::string> Under(const std::vector<std::string>& args) {
    return With({"--rules", *file_}, args);
  }

  static std::string* file_;
};

std::string* Patch::file_ = nullptr;

constexpr long long kAntimag = 2;

bool InTheChangedCell(const Csv& csv, std::size_t row) {
  return csv.Num(row, "guild") == 0 && csv.Num(row, "bag") == 0 && csv.Num(row, "law") == 1;
}

TEST_F(Patch, RowsChangeExactlyWhereTheChangedNumbersEnter) {
  // Both currencies, every tax cell, sellers on both sides of farmer group 30.
  const std::vector<std::string> grid{"--level", "1,2,50,96", "--char-level", "4,40", "--guild",    "all",
                                      "--bag",   "all",       "--law",        "all",  "--currency", "all"};
  const Csv before = CsvOfProgram(grid), after = CsvOfProgram(Under(grid));
  ASSERT_EQ(after.rows.size(), before.rows.size());
  ASSERT_GT(before.rows.size(), 1000u);

  // What the tax enters: the tax and the income. What OverPrice enters for a
  // pendant whose levels all come before its last ordinary one: the price
  // class of the lower bounds, and so the sale settled at them.
  const std::set<std::string> taxed{"tax_percent", "sale_tax", "income"};
  const std::set<std::string> classed{"min_crys", "min_gold", "sale_price", "sale_tax", "income"};
  std::size_t taxRows = 0, antimagGoldRows = 0, goldBoundsMoved = 0, crystalBoundsMoved = 0;
  for (std::size_t r = 0; r < before.rows.size(); ++r) {
    const bool cell = InTheChangedCell(before, r);
    const bool antimag = before.Num(r, "pendant") == kAntimag;
    for (const auto& [key, column] : before.column) {
      const bool mayChange = (cell && taxed.contains(key)) || (antimag && classed.contains(key));
      if (!mayChange) {
        EXPECT_EQ(after.rows[r][column], before.rows[r][column]) << "row " << r << " " << key;
      }
    }
    if (cell) {
      ++taxRows;
      // A quarter is exact in binary, so the tax is the price over 4, rounded up.
      EXPECT_EQ(after.Num(r, "tax_percent"), 25) << r;
      EXPECT_EQ(after.Num(r, "sale_tax"), (after.Num(r, "sale_price") + 3) / 4) << r;
    }
    EXPECT_EQ(after.Num(r, "income"), after.Num(r, "sale_price") - after.Num(r, "sale_tax")) << r;
    if (antimag) {
      crystalBoundsMoved += after.At(r, "min_crys") != before.At(r, "min_crys");
      if (before.Num(r, "level") == 1) continue;  // no gold price
      ++antimagGoldRows;
      goldBoundsMoved += after.At(r, "min_gold") != before.At(r, "min_gold");
    }
  }
  EXPECT_GT(taxRows, 0u);
  // The gold base of class 15 is R · (V - 15) / 4 + 150 / 3 and that of class
  // 20 is R · (V - 20) / 4 + 200, with level terms less than 2 apart: they
  // differ by 5 R / 4 - 150, give or take 2, far from 0 at the rates of char
  // levels 4 and 40 (785 and 1571). The crystal bases differ by a quarter of
  // the level at most, which rounding may hide at low levels (FiguresWorkedOutByHand).
  EXPECT_GT(antimagGoldRows, 0u);
  EXPECT_EQ(goldBoundsMoved, antimagGoldRows);
  EXPECT_GT(crystalBoundsMoved, 0u);
}

TEST_F(Patch, FiguresWorkedOutByHand) {
  // Антивудот at level 50 with ten resales at char level 4, the seller of the
  // changed cell: a sale of 300 crystals now pays 300 / 4 = 75.
  const Csv vudot = CsvOfProgram(Under({"--pendant", "1", "--level", "50"}));
  ASSERT_EQ(vudot.rows.size(), 1u);
  EXPECT_EQ(vudot.Num(0, "sale_price"), 300);
  EXPECT_EQ(vudot.Num(0, "sale_tax"), 75);
  EXPECT_EQ(vudot.Num(0, "income"), 225);

  // Антимаг at level 50 (value V = 50 · 15 = 750 crystals, resale factor 1,
  // rate R = 785, group 4, so S = -1), now of price class 20, below its top:
  //   crystal base  V / 4 + 0 = 187.5, rounded half up to 188;
  //   gold base     R · (V - 20) / 4 + 10 · 20 - (L - 1) · S / 4
  //               = 785 · 182.5 + 200 + 12.25 = 143 474.75, so 143 475.
  // Sold at the lower bound in crystals in the changed cell: 188, tax 47.
  const Csv antimag = CsvOfProgram(Under({"--pendant", "Антимаг", "--level", "50"}));
  ASSERT_EQ(antimag.rows.size(), 1u);
  EXPECT_EQ(antimag.Num(0, "max_crys"), 750);
  EXPECT_EQ(antimag.Num(0, "min_crys"), 188);
  EXPECT_EQ(antimag.Num(0, "min_gold"), 143475);
  EXPECT_EQ(antimag.Num(0, "sale_price"), 188);
  EXPECT_EQ(antimag.Num(0, "sale_tax"), 47);
  EXPECT_EQ(antimag.Num(0, "income"), 141);
  // Under the built-in class 15 the crystal base is 187.5 + 50 / 4 = 200.
  EXPECT_EQ(prices_test::CsvOf({"--pendant", "Антимаг", "--level", "50"}).Num(0, "min_crys"), 200);
}

TEST_F(Patch, TheListShowsTheNewOverPrice) {
  const Csv list = CsvOfProgram(Under({"--list"}));
  ASSERT_EQ(list.rows.size(), 39u);
  EXPECT_EQ(list.At(kAntimag, "name"), "Антимаг");
  EXPECT_EQ(list.Num(kAntimag, "OverPrice"), 20);
  EXPECT_EQ(list.Num(kAntimag, "BasicPrice"), 15);
}

TEST_F(Patch, VersionNamesTheRules) {
  const auto run = RunProgram(Under({"--version"}));
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "mertsalin-prices " PROJECT_VERSION_TEXT "\nrules: Патч (2026-12-20)\n");
}

// The stamp of other rules, on rules that differ from the built-in ones only in
// their name and date, so that everything but the stamp is today's output.
struct StampCase {
  const char* rule;
  std::vector<std::string> args;
};

class Stamp : public testing::TestWithParam<StampCase> {};

std::string FormatOf(const std::vector<std::string>& args) {
  const auto at = std::find(args.begin(), args.end(), "--format");
  return at == args.end() ? "csv" : *(at + 1);
}

TEST_P(Stamp, SaysWhichRulesInTableAndJsonAndLeavesCsvAlone) {
  const std::string name = "Патч \"Зима\"";
  const std::string file = WriteTemp("renamed.toml", Renamed("Патч \\\"Зима\\\""));
  const auto& args = GetParam().args;
  const auto run = RunProgram(With({"--rules", file}, args));
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string today = RunWith(args).out;
  const std::string format = FormatOf(args);
  if (format == "csv") {
    EXPECT_EQ(run.out, today);
  } else if (format == "table") {
    EXPECT_EQ(run.out, "rules: " + name + " (2026-12-20)\n" + today);
  } else {
    // Today's array as the value of "records", the rules named before it.
    ASSERT_TRUE(today.starts_with("[") && today.ends_with("]\n")) << today;
    EXPECT_EQ(run.out,
              "{\"rules\":{\"name\":\"Патч \\\"Зима\\\"\",\"date\":\"2026-12-20\"},"
              "\"records\":" +
                  today.substr(0, today.size() - 1) + "}\n");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, Stamp,
    testing::Values(StampCase{"csv_rows", {"--pendant", "17", "--level", "76-78"}},
                    StampCase{"csv_list", {"--list"}},
                    StampCase{"table_rows", {"--pendant", "17", "--level", "76-78", "--format", "table"}},
                    StampCase{"table_list", {"--list", "--format", "table"}},
                    StampCase{"json_rows", {"--pendant", "0,17", "--level", "1", "--format", "json"}},
                    StampCase{"json_list", {"--list", "--format", "json"}},
                    // A guild named from a range below group 20 skips every row.
                    StampCase{"json_without_rows",
                              {"--pendant", "1", "--char-level", "4-19", "--guild", "1", "--format", "json"}},
                    StampCase{
                        "table_without_rows",
                        {"--pendant", "1", "--char-level", "4-19", "--guild", "1", "--format", "table"}}),
    [](const auto& info) { return std::string(info.param.rule); });

TEST(Rules, AFortiethPendantCanBeChosenAndIsListed) {
  const std::string file = WriteTemp("forty.toml", Printed() +
                                                       "\n[[pendant]]\nname = \"Новичок\"\n"
                                                       "BasicPrice = 10\nOverPrice = 10\n"
                                                       "LastLevel = 100\nOverlevel = 100\n");
  // Not a pendant of the built-in rules.
  EXPECT_EQ(RunProgram({"--pendant", "39"}).status, 2);

  const Csv list = CsvOfProgram({"--rules", file, "--list"});
  ASSERT_EQ(list.rows.size(), 40u);
  EXPECT_EQ(list.Num(39, "index"), 39);
  EXPECT_EQ(list.At(39, "name"), "Новичок");

  // It has the numbers of Золотой клещ (pendant 9), so every figure but its
  // index and name is that pendant's.
  const std::vector<std::string> rows{"--level", "1,2,50,100", "--currency", "all"};
  const Csv fresh = CsvOfProgram(With({"--rules", file, "--pendant", "39"}, rows));
  const Csv known = CsvOfProgram(With({"--rules", file, "--pendant", "Золотой клещ"}, rows));
  ASSERT_EQ(fresh.rows.size(), 7u);
  ASSERT_EQ(known.rows.size(), fresh.rows.size());
  for (std::size_t r = 0; r < fresh.rows.size(); ++r) {
    EXPECT_EQ(fresh.At(r, "pendant"), "39");
    EXPECT_EQ(fresh.At(r, "name"), "Новичок");
    for (const auto& [key, column] : fresh.column) {
      if (key != "pendant" && key != "name") {
        EXPECT_EQ(fresh.rows[r][column], known.rows[r][column]) << r << " " << key;
      }
    }
  }
  // By its name too, and the ranges of --help follow the catalogue.
  EXPECT_EQ(CsvOfProgram({"--rules", file, "--pendant", "новичок", "--level", "2"}).rows.size(), 1u);
  const auto help = RunProgram({"--rules", file, "--help"}).out;
  EXPECT_NE(help.find("an index 0 to 39"), std::string::npos) << help;
  EXPECT_NE(help.find("the 40 pendants"), std::string::npos) << help;
  const auto above = RunProgram({"--rules", file, "--pendant", "40"});
  EXPECT_EQ(above.status, 2);
  EXPECT_NE(above.err.find("--pendant: '40' is out of range; allowed: an index 0 to 39"), std::string::npos)
      << above.err;
}

// A damaged copy of the printed rules, refused as the reader refuses it, on
// the line of the replacement.
using rules_test::DamageCase;

class Damaged : public testing::TestWithParam<DamageCase> {};

TEST_P(Damaged, IsRefusedWithOneLineGivingThePlace) {
  const DamageCase& c = GetParam();
  const rules_test::Damage damage = rules_test::Damaged(Printed(), c);
  ASSERT_NE(damage.line, 0u) << c.from;
  const std::string file = WriteTemp("damaged.toml", damage.text);

  // Nothing is printed, not even the rows every option leaves at its default.
  const auto run = RunProgram({"--rules", file});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  ASSERT_EQ(Lines(run.err).size(), 1u) << run.err;
  std::smatch place;
  const std::string err = Lines(run.err)[0];
  ASSERT_TRUE(std::regex_match(err, place, std::regex("mertsalin-prices: (.*):(\\d+):(\\d+): (.*)"))) << err;
  EXPECT_EQ(place[1].str(), file);
  EXPECT_EQ(std::stoul(place[2].str()), damage.line) << err;
  EXPECT_GE(std::stoul(place[3].str()), 1u) << err;
  EXPECT_EQ(place[4].str(), c.error);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, Damaged,
    testing::Values(DamageCase{"not_toml", "name =", "name = \"",
                               "name = ", "Error while parsing value: could not determine value type"},
                    DamageCase{"overlevel_above_100", "\"Кристахап\"", "Overlevel = 100", "Overlevel = 101",
                               "pendant \"Кристахап\": Overlevel must be a whole number from 1 to 100"},
                    DamageCase{
                        "a_price_class_without_band_rules", "\"Антимаг\"", "OverPrice = 15", "OverPrice = 30",
                        "pendant \"Антимаг\": OverPrice must be a price class the band rules know: 3, 5, "
                        "10, 15, 20, 25 or 50 (a new class needs a new version of the calculator)"},
                    DamageCase{"basic_above_over", "\"Антимаг\"", "OverPrice = 15", "OverPrice = 10",
                               "pendant \"Антимаг\": OverPrice must be at least BasicPrice"},
                    DamageCase{"a_misspelt_field", "\"Антимаг\"", "LastLevel", "LastLvl",
                               "pendant \"Антимаг\": unknown key \"LastLvl\""},
                    DamageCase{"a_tax_rate_above_100", "[tax.law_in_force]", "rate = 15.0", "rate = 150.0",
                               "tax.law_in_force.no_guild[1]: rate must be a number from 0 to 100"},
                    DamageCase{"a_date_as_text", "date =", "2026-12-15", "\"15.12.2026\"",
                               "date must be a day written as 2026-12-15"},
                    // An escape character of the file cannot restyle the terminal.
                    DamageCase{"a_key_with_an_escape_character", "name =", "name =",
                               "\"a\\u001b[31mb\" = 1\nname =", "unknown key \"a\\x1b[31mb\""}),
    [](const auto& info) { return std::string(info.param.rule); });

// Files that are refused before their text is read as rules.
struct UnreadableCase {
  const char* rule;
  std::string (*file)();
  const char* error;  // what follows "mertsalin-prices: FILE: "
};

class Unreadable : public testing::TestWithParam<UnreadableCase> {};

TEST_P(Unreadable, IsRefusedWithOneLineNamingTheFile) {
  const std::string file = GetParam().file();
  const auto run = RunProgram({"--rules", file, "--list"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "mertsalin-prices: " + file + ": " + GetParam().error + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Rules, Unreadable,
    testing::Values(
        UnreadableCase{"missing", [] { return testing::TempDir() + "/no-such-rules.toml"; },
                       "cannot be read (No such file or directory)"},
        UnreadableCase{"a_folder", [] { return testing::TempDir(); }, "cannot be read (Is a directory)"},
        UnreadableCase{"one_byte_above_the_bound",
                       [] { return WriteTemp("huge.toml", std::string(rules::kMaxFileBytes + 1, '#')); },
                       "larger than 1024 KiB"},
        // Endless: only a read that stops past the bound ever ends.
        UnreadableCase{"endless", [] { return std::string("/dev/zero"); }, "larger than 1024 KiB"}),
    [](const auto& info) { return std::string(info.param.rule); });

TEST(Rules, AFileOfExactlyTheBoundIsRead) {
  std::string text = Renamed();
  text += "#";
  text.append(rules::kMaxFileBytes - text.size(), '#');
  ASSERT_EQ(text.size(), rules::kMaxFileBytes);
  const auto run = RunProgram({"--rules", WriteTemp("full.toml", text), "--version"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Lines(run.out).size(), 2u) << run.out;
}

}  // namespace
