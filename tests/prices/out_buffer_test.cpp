/*
 * Checks that a buffer which collects text and numbers loses, repeats or reorders nothing, whether
 * it keeps the result in memory or passes it on to a C file. One helper writes a long mixed
 * sequence and builds the expected text with std::string alone, so the two results are
 * independent. A separate table pins how single floating-point numbers are spelled.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "out_buffer.h"

namespace {

// Writes a mix of pieces that cross the buffer's chunk boundary at every kind
// of write, and the text built independently alongside.
std::string WriteMix(prices::OutBuffer& out) {
  std::string expected;
  const std::string longText(200000, 'x');
  // Starts below zero so that minus signs are written too; the products run from -7919000 to
  // 475132081, so the pieces vary in length and meet a chunk boundary at shifting offsets.
  for (long long i = -1000; i < 60000; ++i) {
    out.PutInt(i * 7919);
    expected += std::to_string(i * 7919);
    out.Put(',');
    expected += ',';
    // True 62 times, and each time adds 270000 bytes in two pieces, so single writes are tested
    // that are far longer than the short ones around them.
    if (i % 997 == 0) {
      out.Put(longText);
      expected += longText;
      out.PutSpaces(70000);
      expected.append(70000, ' ');
    }
    if (i % 11 == 0) {
      out.PutNumber(22.5);
      expected += "22.5";
      out.Put("Кристахап");
      expected += "Кристахап";
    }
  }
  return expected;
}

TEST(OutBuffer, KeepsEveryPieceInOrderInMemory) {
  prices::OutBuffer out;
  const auto expected = WriteMix(out);
  // Compared inside EXPECT_TRUE because EXPECT_EQ would print both texts on failure, and they are
  // many megabytes long.
  EXPECT_TRUE(out.Text() == expected);
}

TEST(OutBuffer, HandsEveryPieceToTheFile) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  std::string expected;
  {
    // The inner scope ends the buffer's life before the file is read and closed, so it cannot
    // outlive the FILE it was given.
    prices::OutBuffer out(file);
    expected = WriteMix(out);
    // Pieces still held in the buffer reach the file only by this call, and its result reports
    // whether the writes succeeded.
    EXPECT_TRUE(out.Flush());
  }
  // A stream open for both reading and writing needs a repositioning call between the two; this
  // one also returns to the first byte.
  std::rewind(file);
  std::string written;
  char chunk[4096];
  for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) written.append(chunk, n);
  std::fclose(file);
  EXPECT_EQ(written.size(), expected.size());
  EXPECT_TRUE(written == expected);
}

struct NumberCase {
  const char* rule;
  double v;
  const char* text;
};

class ShortestNumber : public testing::TestWithParam<NumberCase> {};

TEST_P(ShortestNumber, ReadsBackExactly) {
  prices::OutBuffer out;
  out.PutNumber(GetParam().v);
  EXPECT_EQ(out.Text(), GetParam().text);
}

// The spelling is the shortest that reads back to the same double, with plain digits preferred on
// a tie: 10000 and 1e+04 both take five characters, so 10000 stays, while 100000 takes six against
// five for 1e+05. Negative zero compares equal to zero, so a shortcut for whole numbers must look
// at the sign as well.
INSTANTIATE_TEST_SUITE_P(
    OutBuffer, ShortestNumber,
    testing::Values(NumberCase{"a_whole_rate_has_no_point", 10, "10"},
                    NumberCase{"a_half_keeps_one_decimal", 22.5, "22.5"},
                    NumberCase{"a_half_below_ten_keeps_one_decimal", 7.5, "7.5"},
                    NumberCase{"zero_is_one_digit", 0, "0"},
                    NumberCase{"a_tenth_is_not_written_out_in_binary", 0.1, "0.1"},
                    NumberCase{"the_largest_small_whole_number_takes_the_integer_path", 9999, "9999"},
                    NumberCase{"a_fraction_below_ten_thousand_is_exact", 9999.5, "9999.5"},
                    NumberCase{"ten_thousand_is_written_out", 10000, "10000"},
                    NumberCase{"a_hundred_thousand_is_shorter_as_an_exponent", 100000, "1e+05"},
                    NumberCase{"negative_zero_keeps_its_sign", -0.0, "-0"},
                    NumberCase{"a_negative_whole_number_keeps_its_sign", -3, "-3"}),
    [](const auto& info) { return std::string(info.param.rule); });

}  // namespace
