// The ranges that --help and the error lines state are the model's own, --help
// shows every option that the error lines allow and every word that an option
// takes, and its output columns are the program's, with what their -1 and 0
// mean holding over real rows.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "model/catalogue.h"
#include "model/entry.h"
#include "records.h"
#include "run_prices.h"

namespace {

using prices_test::CsvOf;
using prices_test::Lines;
using prices_test::RunWith;

std::string N(std::int64_t v) { return std::to_string(v); }

// The wording that the error lines and --help share for a range, such as "0 to 10".
std::string FromTo(std::int64_t lo, std::int64_t hi) { return N(lo) + " to " + N(hi); }

// The first pendant that reaches the catalogue's highest level.
std::size_t TallestPendant() {
  const auto& stats = model::PendStats;
  return static_cast<std::size_t>(
      std::max_element(stats.begin(), stats.end(),
                       [](const auto& a, const auto& b) { return a.Overlevel < b.Overlevel; }) -
      stats.begin());
}

// Both bounds are inclusive. The options in beside must leave exactly one row when the tested
// option is set to either bound.
struct RangeCase {
  std::string rule;
  std::string option;
  std::string column;  // of the CSV output
  std::int64_t lo;
  std::int64_t hi;
  std::vector<std::string> beside;  // options that make one row of the bounds
  std::string allowed;              // how the error line's "allowed:" begins
  std::string help;                 // what the option's line of --help says
};

// Builds the cases from the model's constants, so a changed limit moves the expected texts with
// it, and a number typed by hand into a message or into --help then fails.
std::vector<RangeCase> Ranges() {
  using namespace model;
  // The highest level can be asked only of a pendant that reaches it, so the level case needs this
  // one to get a row at its upper bound.
  const auto tallest = TallestPendant();
  const std::int64_t top = PendStats[tallest].Overlevel;
  const std::vector<std::string> oneRow{"--pendant", "1", "--level", "1"};
  return {
      {"pendant",
       "--pendant",
       "pendant",
       0,
       PendantCount() - 1,
       {"--level", "1"},
       "an index " + FromTo(0, PendantCount() - 1),
       "an index " + FromTo(0, PendantCount() - 1)},
      {"level",
       "--level",
       "level",
       1,
       top,
       {"--pendant", N(static_cast<std::int64_t>(tallest))},
       "1 to the pendant's highest level (at most " + N(top) + ")",
       "1 to the pendant's highest level"},
      {"resales", "--resales", "resales", 0, kMaxReSellCount, oneRow, FromTo(0, kMaxReSellCount),
       "resales left, " + FromTo(0, kMaxReSellCount)},
      {"char_level", "--char-level", "char_level", kMinCharLevel, kMaxCharLevel, oneRow,
       FromTo(kMinCharLevel, kMaxCharLevel), "character level " + FromTo(kMinCharLevel, kMaxCharLevel)},
      {"rate", "--rate", "rate", kMinCrystRate, kMaxCrystRate, oneRow,
       "a whole number " + FromTo(kMinCrystRate, kMaxCrystRate),
       "crystal rate " + FromTo(kMinCrystRate, kMaxCrystRate)},
  };
}

// GoogleTest finds this by the argument's type and prints the option for a failing case instead of
// the bytes of the struct.
void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.option; }

class ModelRange : public testing::TestWithParam<RangeCase> {};

TEST_P(ModelRange, BoundsGiveRowsAndBothTextsStateThem) {
  const auto& c = GetParam();
  for (const std::int64_t inside : {c.lo, c.hi}) {
    auto args = c.beside;
    args.insert(args.end(), {c.option, N(inside)});
    const auto csv = CsvOf(args);
    ASSERT_EQ(csv.rows.size(), 1u) << inside;
    // The row must repeat the value given, which shows that the bound was used as it is and not
    // replaced by another value.
    EXPECT_EQ(csv.Num(0, c.column), inside);
  }
  // One step beyond each bound must be refused. For a range that starts at 0 this passes -1, which
  // has to be read as the option's value and reported as out of range, not taken for another
  // option.
  for (const std::int64_t outside : {c.lo - 1, c.hi + 1}) {
    auto args = c.beside;
    args.insert(args.end(), {c.option, N(outside)});
    const auto run = RunWith(args);
    EXPECT_EQ(run.status, 2);
    const std::string line =
        "mertsalin-prices: " + c.option + ": '" + N(outside) + "' is out of range; allowed: " + c.allowed;
    // Only the beginning is compared, so the line may say more after the range.
    EXPECT_TRUE(run.err.starts_with(line)) << run.err;
  }
  const auto help = Lines(RunWith({"--help"}).out);
  // The two spaces before the name and the one after it pick the option's own line, not a mention
  // of it in another option's text.
  const auto own = std::find_if(help.begin(), help.end(), [&](const std::string& line) {
    return line.starts_with("  " + c.option + " ");
  });
  ASSERT_NE(own, help.end()) << c.option << " has no line in --help";
  EXPECT_NE(own->find(c.help), std::string::npos) << *own;
}

INSTANTIATE_TEST_SUITE_P(Options, ModelRange, testing::ValuesIn(Ranges()),
                         [](const auto& info) { return info.param.rule; });

TEST(Help, ShowsTheOptionsTheErrorLinesAllowInTheirOrderAndTheProgramTakesThem) {
  // An option the program does not know makes it list the ones it allows; that list is the
  // reference for --help below.
  const auto err = RunWith({"--colour"}).err;
  const std::string lead = "; allowed: ";
  ASSERT_NE(err.find(lead), std::string::npos) << err;
  std::string list = err.substr(err.find(lead) + lead.size());
  list.pop_back();  // the newline
  std::vector<std::string> allowed;
  // Takes short and long spellings alike, so an option with both adds two names, in the order they
  // are written.
  const std::regex name("-[-a-z]+");
  for (std::sregex_iterator m(list.begin(), list.end(), name), end; m != end; ++m)
    allowed.push_back(m->str());

  // An option's line: indented, a short spelling perhaps, then the long name.
  const std::regex optionLine("^  (-[a-z]), (--[a-z-]+)|^  (--[a-z-]+)");
  std::vector<std::string> shown;
  std::smatch m;
  for (const auto& line : Lines(RunWith({"--help"}).out)) {
    if (!std::regex_search(line, m, optionLine)) continue;
    // Group 1 is set only when the line has a short spelling, and then group 2 holds the long
    // name; otherwise the long name is in group 3.
    if (m[1].matched)
      shown.insert(shown.end(), {m[1].str(), m[2].str()});
    else
      shown.push_back(m[3].str());
  }
  // Without this, two empty lists would compare equal and the test would pass on nothing.
  ASSERT_FALSE(allowed.empty()) << list;
  EXPECT_EQ(shown, allowed);
  // Each option is given alone, so a complaint about a missing value is fine here; what must not
  // come back is the refusal that lists the allowed options.
  for (const auto& option : allowed) {
    const auto run = RunWith({option});
    EXPECT_EQ(run.err.find("option; allowed:"), std::string::npos) << run.err;
  }
}

// The words of an option: the operand on its line of --help
// ("on|off|да|нет|1|0"), and what its error line allows
// ("on, да or 1; off, нет or 0, ..."), where each word stands beside the
// number it is spelt for.
struct WordsOf {
  // With these arguments the option's values must give different output, or a word tied to the
  // wrong number would go unnoticed.
  std::string option;
  std::vector<std::string> args;  // one row, or a few, that the value changes
};

class OptionWords : public testing::TestWithParam<WordsOf> {};

// Keeps empty parts and returns the whole text as one part when the separator is absent, so the
// result has at least one element. The separator must not be empty, or the loop would never
// advance.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + separator.size())
    parts.push_back(text.substr(start, at - start));
  parts.push_back(text.substr(start));
  return parts;
}

TEST_P(OptionWords, EveryWordOfHelpSelectsWhatItsNumberSelects) {
  const auto& c = GetParam();
  const auto help = Lines(RunWith({"--help"}).out);
  const auto own = std::find_if(help.begin(), help.end(), [&](const std::string& line) {
    return line.starts_with("  " + c.option + " ");
  });
  ASSERT_NE(own, help.end());
  // Two spaces before the name and one after it: for --law the operand starts at 5 + 3 = 8.
  const std::size_t from = c.option.size() + 3;  // after "  --law "
  // When the operand ends the line, find gives npos; the count is then still larger than what is
  // left, and substr takes the rest.
  const std::string operand = own->substr(from, own->find(' ', from) - from);
  std::vector<std::string> words;
  // Drops the plain numbers, which serve as the reference and not as words: on|off|да|нет|1|0
  // leaves four.
  for (const auto& word : Split(operand, "|"))
    if (word.find_first_not_of("0123456789") != std::string::npos) words.push_back(word);

  // "on, да or 1; off, нет or 0, a comma list, or all": one group a number.
  const auto err = RunWith({c.option, "?"}).err;
  const std::string lead = "; allowed: ";
  ASSERT_NE(err.find(lead), std::string::npos) << err;
  const std::string allowed = err.substr(err.find(lead) + lead.size());
  std::size_t named = 0;
  // Cutting at the comma list leaves "on, да or 1; off, нет or 0", which splits into one group for
  // 1 and one for 0.
  for (const auto& group : Split(allowed.substr(0, allowed.find(", a comma list")), "; ")) {
    const auto spellings = Split(group, " or ");
    // Stops before spellings[1] is read from a group without a number.
    ASSERT_EQ(spellings.size(), 2u) << group;
    const std::string number = spellings[1];
    for (const auto& word : Split(spellings[0], ", ")) {
      ASSERT_NE(std::find(words.begin(), words.end(), word), words.end())
          << word << " is allowed but not in --help: " << *own;
      auto byWord = c.args, byNumber = c.args;
      byWord.insert(byWord.end(), {c.option, word});
      byNumber.insert(byNumber.end(), {c.option, number});
      const auto run = RunWith(byWord);
      EXPECT_EQ(run.status, 0) << word << ": " << run.err;
      // Equal output for the word and the number, with all other arguments the same, is what makes
      // the word a spelling of that number.
      EXPECT_EQ(run.out, RunWith(byNumber).out) << word << " is not " << number;
      ++named;
    }
  }
  // Each allowed word was already found in --help, so equal counts mean that --help has no further
  // ones.
  EXPECT_EQ(named, words.size()) << "--help has words that the error line does not allow: " << *own;
}

// The test names drop the two dashes, which are not valid there. The currency case uses level 2,
// because at level 1 the currency column is 0 even when gold is asked for and the words could not
// be told apart.
INSTANTIATE_TEST_SUITE_P(Options, OptionWords,
                         // The law changes the tax only of a guild, and a guild needs char level 20.
                         testing::Values(WordsOf{"--law",
                                                 {"--pendant", "1", "--level", "2", "--guild", "all",
                                                  "--char-level", "20"}},
                                         WordsOf{"--currency", {"--pendant", "1", "--level", "2"}}),
                         [](const auto& info) { return info.param.option.substr(2); });

// The test above takes its words from the program's own texts and would still pass if the Russian
// ones vanished from both; here they are written out. The line end in each text shows that nothing
// follows the operand.
TEST(Help, RussianWordsAreAmongTheWordsShown) {
  const auto help = RunWith({"--help"}).out;
  EXPECT_NE(help.find("  --law on|off|да|нет|1|0\n"), std::string::npos) << help;
  EXPECT_NE(help.find("  --currency crystals|gold|кристаллы|золото|0|1\n"), std::string::npos) << help;
}

// The section on the output columns: its labels, split at their commas.
std::vector<std::string> ColumnsInHelp(std::vector<std::string>* entries = nullptr) {
  // Returns no columns when the heading is missing, which then fails the comparisons that use
  // them. When entries is given, it receives each entry as one line of text.
  const auto help = Lines(RunWith({"--help"}).out);
  const auto heading = std::find(help.begin(), help.end(), "Output columns:");
  std::vector<std::string> columns;
  if (heading == help.end()) return columns;
  // A label begins right after two spaces and ends at two more or at the line's end. A
  // deeper-indented line is therefore a continuation, and a label such as "min_crys, max_crys"
  // names two columns.
  const std::regex label("^  ([a-z_]+(, [a-z_]+)*)( {2,}|$)");
  std::smatch m;
  // Reads to the end of the help, so the text of a section placed after this one would be taken in
  // as well.
  for (auto line = heading + 1; line != help.end(); ++line) {
    if (std::regex_search(*line, m, label)) {
      for (const auto& column : Split(m[1].str(), ", ")) columns.push_back(column);
      if (entries) entries->push_back(*line);
    } else if (entries && !entries->empty()) {
      entries->back() += ' ';
      // Joining a continuation with a single space lets a phrase that --help breaks across lines
      // be found whole.
      entries->back() += line->substr(line->find_first_not_of(' '));
    }
  }
  return columns;
}

// With every option that adds columns, so that those are named too.
TEST(Help, NamesEveryOutputColumnOnceInTheOrderOfTheHeader) {
  const auto header =
      Lines(RunWith({"--pendant", "1", "--level", "1", "--market", "--income", "1"}).out).at(0);
  EXPECT_EQ(ColumnsInHelp(), Split(header, ","));
  // Compares the help with the writer's own key list too, so the help, a printed header and
  // PriceKeys must all agree in names and order.
  const auto every = prices::PriceKeys({.market = true, .income = true});
  const std::vector<std::string> keys(every.begin(), every.end());
  EXPECT_EQ(ColumnsInHelp(), keys);
}

// A column that only an option adds says so in its entry, and a row without
// the option lacks it.
class AddedColumn : public testing::TestWithParam<std::pair<std::string, std::string>> {};

TEST_P(AddedColumn, HelpNamesTheOptionAndOnlyItAddsTheColumn) {
  const auto& [column, option] = GetParam();
  std::vector<std::string> entries;
  ColumnsInHelp(&entries);
  const auto entry = std::find_if(entries.begin(), entries.end(), [&](const std::string& e) {
    // The column may stand anywhere in a shared label. The comma or space required after it keeps
    // a name from matching a longer one that begins the same way.
    return std::regex_search(e, std::regex("^  ([a-z_]+, )*" + column + "(,| )"));
  });
  ASSERT_NE(entry, entries.end()) << column << " has no entry under Output columns";
  EXPECT_NE(entry->find("with " + option + " only"), std::string::npos) << *entry;

  const std::vector<std::string> row{"--pendant", "1", "--level", "2"};
  auto with = row;
  with.push_back(option);
  // --income needs an amount and --market takes none. The amount does not matter, as only the
  // presence of the column is checked.
  if (option == "--income") with.push_back("10");
  EXPECT_EQ(CsvOf(row).column.count(column), 0u);
  EXPECT_EQ(CsvOf(with).column.count(column), 1u);
}

INSTANTIATE_TEST_SUITE_P(Help, AddedColumn,
                         testing::Values(std::pair{"top_price", "--market"}, std::pair{"top_tax", "--market"},
                                         std::pair{"top_income", "--market"},
                                         std::pair{"wanted_income", "--income"},
                                         std::pair{"reached", "--income"}),
                         [](const auto& info) { return info.param.first; });

// A value that --help gives a meaning in one column, and the rows that have it:
// exactly those for which `when` holds, or (for what "may" be) only such rows,
// at least one of them.
struct Marker {
  // The condition is a plain function pointer, so the lambdas given for it cannot capture
  // anything.
  std::string rule;
  std::string column;
  long long value;
  std::string says;  // in the column's entry of --help
  std::vector<std::string> args;
  bool (*when)(const prices_test::Csv&, std::size_t row);
  bool exactly;
};

void PrintTo(const Marker& c, std::ostream* os) { *os << c.rule; }

// Takes the highest level from the catalogue by the row's pendant, so the conditions do not rest
// on the columns they check.
long long TopLevel(const prices_test::Csv& csv, std::size_t row) {
  return model::PendStats[static_cast<std::size_t>(csv.Num(row, "pendant"))].Overlevel;
}

std::vector<Marker> Markers() {
  // Names no pendant, since the cases need the single-level pendant as well as taller ones. The
  // levels cover both ends: 1 for the -1 markers, and up to 100 for rows at a pendant's highest
  // level.
  const std::vector<std::string> levels{"--level", "1-3,95-100",   "--resales",
                                        "0,1,10",  "--char-level", "4,79"};
  const auto atLevelOne = [](const prices_test::Csv& csv, std::size_t r) { return csv.Num(r, "level") == 1; };
  return {
      {"no_gold_price_below", "min_gold", -1, "-1 at level 1", levels, atLevelOne, true},
      {"no_gold_price_above", "max_gold", -1, "-1 at level 1", levels, atLevelOne, true},
      {"no_upgrade_above_the_top", "next_up_price", 0, "0 at the pendant's highest", levels,
       [](const prices_test::Csv& csv, std::size_t r) {
         // The first part leaves out a pendant of one level: its row is at its highest level too,
         // but shows -1 there instead of 0.
         return TopLevel(csv, r) > 1 && csv.Num(r, "level") == TopLevel(csv, r);
       },
       true},
      {"no_upgrade_of_a_single_level", "next_up_price", -1, "-1 for a pendant of a single level", levels,
       [](const prices_test::Csv& csv, std::size_t r) { return TopLevel(csv, r) == 1; }, true},
      {"crystals_at_level_one_even_for_gold",
       "currency",
       0,
       "always 0 at",
       {"--level", "1-3", "--currency", "gold"},
       atLevelOne,
       true},
      {"no_tax_in_the_exempt_guild_under_the_law",
       "tax_percent",
       0,
       "0 in the tax-exempt guild",
       {"--pendant", "1", "--level", "2", "--char-level", "20", "--guild", "all", "--bag", "all", "--law",
        "all"},
       [](const prices_test::Csv& csv, std::size_t r) {
         // Both parts are needed: with the law off, the same guild pays tax.
         return csv.Num(r, "guild") == 2 && csv.Num(r, "law") == 1;
       },
       true},
      {"lower_crystal_bound_of_nothing",
       "min_crys",
       0,
       "min_crys may be 0",
       {"--level", "1-2", "--resales", "all"},
       [](const prices_test::Csv& csv, std::size_t r) {
         // A crystal bound of 0 may appear just at level 1 with at most one resale left. Other
         // rows that meet this may have a higher bound, so the case is not exact.
         return csv.Num(r, "level") == 1 && csv.Num(r, "resales") <= 1;
       },
       false},
  };
}

class ColumnValue : public testing::TestWithParam<Marker> {};

TEST_P(ColumnValue, HelpSaysWhenTheRowsHaveIt) {
  const auto& c = GetParam();
  std::vector<std::string> entries;
  ColumnsInHelp(&entries);
  const auto entry = std::find_if(entries.begin(), entries.end(), [&](const std::string& e) {
    return std::regex_search(e, std::regex("^  ([a-z_]+, )*" + c.column + "(,| )"));
  });
  ASSERT_NE(entry, entries.end()) << c.column << " has no entry under Output columns";
  EXPECT_NE(entry->find(c.says), std::string::npos) << *entry;

  const auto csv = CsvOf(c.args);
  std::size_t having = 0;
  for (std::size_t r = 0; r < csv.rows.size(); ++r) {
    const bool has = csv.Num(r, c.column) == c.value;
    // Counts the rows with the value. A row that has it must meet the condition; a row that lacks
    // it must fail the condition only in an exact case.
    having += has;
    if (has) {
      EXPECT_TRUE(c.when(csv, r)) << "row " << r << " has " << c.value;
    } else if (c.exactly) {
      EXPECT_FALSE(c.when(csv, r)) << "row " << r << " lacks " << c.value;
    }
  }
  // Keeps the case from passing when the selection gives no rows or none of them shows the value.
  EXPECT_GT(having, 0u) << "no row shows " << c.value << " in " << c.column;
}

INSTANTIATE_TEST_SUITE_P(Help, ColumnValue, testing::ValuesIn(Markers()),
                         [](const auto& info) { return info.param.rule; });

}  // namespace
