/*
 * Runs the program through Execute with a command line and checks what reaches each stream and
 * which status comes back. Successful output is compared with what RunWith gives for the same
 * arguments, so the two ways of running must agree byte for byte. The last group sends output to a
 * device that refuses every write and expects a failure to be reported once.
 */
#include <gtest/gtest.h>

#include <string>

#include "run_prices.h"

namespace {

using prices_test::Execute;

// The quotes belong to the command line that Execute takes, while RunWith takes the arguments
// already separated; the name must arrive the same by both routes.
TEST(Executable, RowsGoToStandardOutput) {
  const auto run = Execute("--pendant 'Кристахап' --level 76-78 --format table");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out,
            prices_test::RunWith({"--pendant", "Кристахап", "--level", "76-78", "--format", "table"}).out);
}

// A range that runs backwards is refused before any row is written, so standard output stays
// empty.
TEST(Executable, BadArgumentGoesToStandardErrorWithStatus2) {
  const auto run = Execute("--level 5-3");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(prices_test::Lines(run.err).size(), 1u);
  EXPECT_NE(run.err.find("--level: '5-3'"), std::string::npos);
}

// The typed name has one wrong vowel, о for а in its sixth letter. The reply is two lines, the
// error and then the suggestion; the ASSERT on the count must come before lines[1] is read.
TEST(Executable, MistypedNameGetsItsSuggestionOnStandardErrorToo) {
  const auto run = Execute("--pendant 'Кристохап'");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  const auto lines = prices_test::Lines(run.err);
  ASSERT_EQ(lines.size(), 2u) << run.err;
  EXPECT_NE(lines[0].find("--pendant: 'Кристохап' is no pendant's"), std::string::npos) << lines[0];
  EXPECT_EQ(lines[1], "mertsalin-prices: did you mean Кристахап?");
}

TEST(Executable, WholeCatalogueAtEveryResaleIsCompleteAcrossBufferFlushes) {
  // Far more output than one buffer holds: the flushed pieces must add up.
  const auto run = Execute("--resales all");
  EXPECT_EQ(run.status, 0);
  // RunWith supplies the full expected text, so a chunk lost, doubled or swapped between flushes
  // shows up as a difference.
  EXPECT_EQ(run.out, prices_test::RunWith({"--resales", "all"}).out);
}

struct FullDiskCase {
  const char* rule;
  const char* args;
  // 1 when writing the output failed, 2 when the arguments were refused first.
  int status;
  const char* says;  // what the one line on standard error contains
};

// The cases differ in when the failure shows: a short output fits the buffer and fails only when
// it is flushed at the end, while a long one fails midway and must then stop without repeating the
// message.
class OutputCannotBeWritten : public testing::TestWithParam<FullDiskCase> {};

TEST_P(OutputCannotBeWritten, FailsWithOneLine) {
  // Every write to this device fails as on a full disk.
  const auto run = Execute(GetParam().args, "/dev/full");
  // The status matters to scripts, which would otherwise take a truncated file for a complete one.
  EXPECT_EQ(run.status, GetParam().status);
  const auto lines = prices_test::Lines(run.err);
  ASSERT_EQ(lines.size(), 1u) << run.err;
  EXPECT_EQ(run.err.back(), '\n');
  EXPECT_NE(lines[0].find(GetParam().says), std::string::npos) << lines[0];
}

// Rows, list, help and version text each have to notice a failed write. The bad argument is the
// counterexample: it has nothing to write to standard output, so the full device must not change
// its status 2 or its message.
INSTANTIATE_TEST_SUITE_P(
    Executable, OutputCannotBeWritten,
    testing::Values(
        FullDiskCase{"one_row_that_fits_the_buffer_fails_on_the_last_flush", "--pendant 1 --level 50", 1,
                     "cannot write to standard output"},
        FullDiskCase{"many_rows_fail_at_the_first_full_buffer", "--resales all", 1,
                     "cannot write to standard output"},
        FullDiskCase{"a_table_fails_too", "--pendant 17 --format table", 1,
                     "cannot write to standard output"},
        FullDiskCase{"a_json_document_fails_too", "--format json", 1, "cannot write to standard output"},
        FullDiskCase{"the_pendant_list_fails_too", "--list", 1, "cannot write to standard output"},
        FullDiskCase{"the_usage_text_fails_too", "--help", 1, "cannot write to standard output"},
        FullDiskCase{"the_version_fails_too", "--version", 1, "cannot write to standard output"},
        FullDiskCase{"a_bad_argument_keeps_its_own_status_and_line", "--level 5-3", 2, "--level: '5-3'"}),
    [](const auto& info) { return std::string(info.param.rule); });

}  // namespace
