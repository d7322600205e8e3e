// The ranges that --help and the error lines state are the model's own, and
// --help shows every option that the error lines allow.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "model/catalogue.h"
#include "model/entry.h"
#include "run_prices.h"

namespace {

using prices_test::CsvOf;
using prices_test::Lines;
using prices_test::RunWith;

std::string N(std::int64_t v) { return std::to_string(v); }

std::string FromTo(std::int64_t lo, std::int64_t hi) { return N(lo) + " to " + N(hi); }

// The first pendant that reaches the catalogue's highest level.
std::size_t TallestPendant() {
  const auto& stats = model::PendStats;
  return static_cast<std::size_t>(
      std::max_element(stats.begin(), stats.end(),
                       [](const auto& a, const auto& b) { return a.Overlevel < b.Overlevel; }) -
      stats.begin());
}

struct RangeCase {
  std::string rule;
  std::string option;
  std::string column;  // of the CSV output
  std::int64_t lo;
  std::int64_t hi;
  std::vector<std::string> beside;  // options that make one row of the bounds
  std::string allowed;  // how the error line's "allowed:" begins
  std::string help;     // what the option's line of --help says
};

std::vector<RangeCase> Ranges() {
  using namespace model;
  const auto tallest = TallestPendant();
  const std::int64_t top = PendStats[tallest].Overlevel;
  const std::vector<std::string> oneRow{"--pendant", "1", "--level", "1"};
  return {
      {"pendant", "--pendant", "pendant", 0, kPendantCount - 1, {"--level", "1"},
       "an index " + FromTo(0, kPendantCount - 1), "an index " + FromTo(0, kPendantCount - 1)},
      {"level", "--level", "level", 1, top, {"--pendant", N(static_cast<std::int64_t>(tallest))},
       "1 to the pendant's highest level (at most " + N(top) + ")",
       "1 to the pendant's highest level"},
      {"resales", "--resales", "resales", 0, kMaxReSellCount, oneRow,
       FromTo(0, kMaxReSellCount), "resales left, " + FromTo(0, kMaxReSellCount)},
      {"char_level", "--char-level", "char_level", kMinCharLevel, kMaxCharLevel, oneRow,
       FromTo(kMinCharLevel, kMaxCharLevel),
       "character level " + FromTo(kMinCharLevel, kMaxCharLevel)},
      {"rate", "--rate", "rate", kMinCrystRate, kMaxCrystRate, oneRow,
       "a whole number " + FromTo(kMinCrystRate, kMaxCrystRate),
       "crystal rate " + FromTo(kMinCrystRate, kMaxCrystRate)},
  };
}

void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.option; }

class ModelRange : public testing::TestWithParam<RangeCase> {};

TEST_P(ModelRange, BoundsGiveRowsAndBothTextsStateThem) {
  const auto& c = GetParam();
  for (const std::int64_t inside : {c.lo, c.hi}) {
    auto args = c.beside;
    args.insert(args.end(), {c.option, N(inside)});
    const auto csv = CsvOf(args);
    ASSERT_EQ(csv.rows.size(), 1u) << inside;
    EXPECT_EQ(csv.Num(0, c.column), inside);
  }
  for (const std::int64_t outside : {c.lo - 1, c.hi + 1}) {
    auto args = c.beside;
    args.insert(args.end(), {c.option, N(outside)});
    const auto run = RunWith(args);
    EXPECT_EQ(run.status, 2);
    const std::string line = "mertsalin-prices: " + c.option + ": '" + N(outside) +
                             "' is out of range; allowed: " + c.allowed;
    EXPECT_TRUE(run.err.starts_with(line)) << run.err;
  }
  const auto help = Lines(RunWith({"--help"}).out);
  const auto own = std::find_if(help.begin(), help.end(), [&](const std::string& line) {
    return line.starts_with("  " + c.option + " ");
  });
  ASSERT_NE(own, help.end()) << c.option << " has no line in --help";
  EXPECT_NE(own->find(c.help), std::string::npos) << *own;
}

INSTANTIATE_TEST_SUITE_P(Options, ModelRange, testing::ValuesIn(Ranges()),
                         [](const auto& info) { return info.param.rule; });

TEST(Help, ShowsTheOptionsTheErrorLinesAllowInTheirOrderAndTheProgramTakesThem) {
  const auto err = RunWith({"--colour"}).err;
  const std::string lead = "; allowed: ";
  ASSERT_NE(err.find(lead), std::string::npos) << err;
  std::string list = err.substr(err.find(lead) + lead.size());
  list.pop_back();  // the newline
  std::vector<std::string> allowed;
  const std::regex name("-[-a-z]+");
  for (std::sregex_iterator m(list.begin(), list.end(), name), end; m != end; ++m)
    allowed.push_back(m->str());

  // An option's line: indented, a short spelling perhaps, then the long name.
  const std::regex optionLine("^  (-[a-z]), (--[a-z-]+)|^  (--[a-z-]+)");
  std::vector<std::string> shown;
  std::smatch m;
  for (const auto& line : Lines(RunWith({"--help"}).out)) {
    if (!std::regex_search(line, m, optionLine)) continue;
    if (m[1].matched) shown.insert(shown.end(), {m[1].str(), m[2].str()});
    else shown.push_back(m[3].str());
  }
  ASSERT_FALSE(allowed.empty()) << list;
  EXPECT_EQ(shown, allowed);
  for (const auto& option : allowed) {
    const auto run = RunWith({option});
    EXPECT_EQ(run.err.find("option; allowed:"), std::string::npos) << run.err;
  }
}

}  // namespace
