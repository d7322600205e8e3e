/*
 * Checks which rows the price program prints for given options, and in what order. Each command
 * line goes through CsvOf, which hands back the output as rows: the table of cases compares only
 * their number, and the last test compares their fields with a list built by nested loops. The
 * largest counts rest on kAllLevels, worked out by hand, which one test holds against the model's
 * own catalogue.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "model/catalogue.h"
#include "run_prices.h"

namespace {

using prices_test::CsvOf;

// The catalogue holds 36 pendants of 100 levels, 2 of 96 and the single-level
// beginner's pendant.
constexpr std::size_t kAllLevels = 36 * 100 + 2 * 96 + 1;

// Sums the top level of each pendant: 36 · 100 + 2 · 96 + 1 = 3793. A pendant added to the
// catalogue fails here until kAllLevels follows.
TEST(Catalogue, LevelCountAgreesWithTheCatalogue) {
  std::size_t levels = 0;
  for (const auto& p : model::PendStats) levels += p.Overlevel;
  EXPECT_EQ(levels, kAllLevels);
}

struct CountCase {
  // Becomes the test's name through the lambda at the end of the list, so it must be unique there
  // and hold only letters, digits and underscores.
  const char* rule;
  std::vector<std::string> args;
  std::size_t rows;
};

class RowCount : public testing::TestWithParam<CountCase> {};

TEST_P(RowCount, OneRowPerCombination) { EXPECT_EQ(CsvOf(GetParam().args).rows.size(), GetParam().rows); }

// Levels 95-100 of pendants 2, 32 and 1 give 2 + 2 + 6 rows, as the first two end at 96. Over all
// character levels, 16 admit only guild 0 and 60 admit three guilds: 16 + 180 = 196. The range
// 15-25 with guild 1 keeps 20 to 25, six rows. Bags, laws and currencies are multiplied at level
// 2, because at level 1 `--currency all` yields a single crystal row and the count would be 6, not
// 12.
INSTANTIATE_TEST_SUITE_P(
    Selection, RowCount,
    testing::Values(
        CountCase{"defaults_are_every_level_of_every_pendant", {}, kAllLevels},
        CountCase{"all_resales_multiply_by_eleven", {"--resales", "all"}, kAllLevels * 11},
        CountCase{"range_is_inclusive", {"--pendant", "17", "--level", "76-78"}, 3},
        CountCase{"single_level_pendant_has_one_level", {"--pendant", "0"}, 1},
        CountCase{"name_selects_its_pendant", {"--pendant", "Большое пузо", "--level", "all"}, 100},
        CountCase{"list_items_may_be_ranges", {"--pendant", "1", "--level", "1,5-7,100"}, 5},
        CountCase{"list_repeats_are_kept", {"--pendant", "1", "--level", "5,3,5"}, 3},
        CountCase{"levels_above_a_pendants_top_are_skipped_among_several",
                  {"--pendant", "2,32,1", "--level", "95-100"},
                  2 + 2 + 6},
        CountCase{
            "named_level_above_some_tops_is_skipped_for_those", {"--pendant", "2,1", "--level", "100"}, 1},
        CountCase{"guilds_under_all_skip_low_char_levels",
                  {"--pendant", "1", "--level", "1", "--char-level", "all", "--guild", "all"},
                  16 + 60 * 3},
        CountCase{"guild_all_at_the_default_char_level_keeps_only_no_guild",
                  {"--pendant", "1", "--level", "1", "--guild", "all"},
                  1},
        CountCase{"named_guild_skips_low_char_levels_of_a_range",
                  {"--pendant", "1", "--level", "1", "--guild", "1", "--char-level", "15-25"},
                  6},
        CountCase{"guild_range_skips_at_a_low_named_char_level",
                  {"--pendant", "1", "--level", "1", "--guild", "0-2", "--char-level", "10"},
                  1},
        CountCase{"bag_law_and_currency_multiply",
                  {"--pendant", "1", "--level", "2", "--bag", "all", "--law", "all", "--currency", "all"},
                  3 * 2 * 2},
        CountCase{"word_lists", {"--pendant", "1", "--level", "2", "--law", "on,off,on"}, 3},
        CountCase{"rate_list", {"--pendant", "1", "--level", "2", "--rate", "1,2,3"}, 3},
        CountCase{"negative_price_range", {"--pendant", "1", "--level", "2", "--price", "-5-5"}, 11},
        CountCase{"price_range_of_negatives", {"--pendant", "1", "--level", "2", "--price", "-7--5"}, 3},
        CountCase{"inline_values", {"--pendant=1", "--level=1-4"}, 4}),
    [](const auto& info) { return std::string(info.param.rule); });

// Ten options of two values each make 2^10 = 1024 rows. Lists typed downwards, such as 12,1 and
// 21,20, must keep the order typed, while `all` counts up from 0.
TEST(Selection, RowsNestPendantOutermostAndPriceInnermost) {
  const auto csv =
      CsvOf({"--pendant", "12,1",   "--level",    "50-51",   "--resales", "9-10",   "--char-level",
             "21,20",     "--rate", "700,800",    "--guild", "0-1",       "--bag",  "1,0",
             "--law",     "all",    "--currency", "all",     "--price",   "500,400"});
  using Key = std::array<long long, 9>;
  // The key leaves the price out, so the innermost loop pushes each key twice in a row.
  std::vector<Key> expected;
  for (long long p : {12, 1})
    for (long long level : {50, 51})
      for (long long r : {9, 10})
        for (long long c : {21, 20})
          for (long long rate : {700, 800})
            for (long long g : {0, 1})
              for (long long b : {1, 0})
                for (long long law : {0, 1})
                  for (long long cur : {0, 1})
                    for (int price = 0; price < 2; ++price)
                      expected.push_back({p, level, r, c, rate, g, b, law, cur});

  std::vector<Key> seen;
  for (std::size_t i = 0; i < csv.rows.size(); ++i) {
    seen.push_back({csv.Num(i, "pendant"), csv.Num(i, "level"), csv.Num(i, "resales"),
                    csv.Num(i, "char_level"), csv.Num(i, "rate"), csv.Num(i, "guild"), csv.Num(i, "bag"),
                    csv.Num(i, "law"), csv.Num(i, "currency")});
  }
  // Stops on a different length, because the loop below indexes expected by the positions of seen.
  ASSERT_EQ(seen.size(), expected.size());
  for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], expected[i]) << "row " << i;

  // Both prices lie inside the crystal bands of these class-25 pendants at
  // levels 50 and 51 (about 280 to 1275), so in crystals the typed price shows
  // and alternates from one row to the next.
  for (std::size_t i = 0; i + 1 < csv.rows.size(); i += 2) {
    // Gold pairs are passed over, as the two prices are chosen for the crystal bands only. With
    // price innermost, rows i and i + 1 share one currency, so testing the first is enough.
    if (csv.Num(i, "currency") != 0) continue;
    EXPECT_EQ(csv.Num(i, "sale_price"), 500) << "row " << i;
    EXPECT_EQ(csv.Num(i + 1, "sale_price"), 400) << "row " << i + 1;
  }
}

}  // namespace
