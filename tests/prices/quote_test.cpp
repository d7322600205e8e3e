// An echoed value can neither break the error line nor restyle the terminal:
// every error is one line of valid UTF-8.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "utf8/quote.h"
#include "run_prices.h"
#include "safe_line.h"

namespace {

// Input and expected echo for one kind of character. Both the Quoted tests and the ErrorLine tests
// further down use it, the first on the escaping functions and the second on the whole program.
struct Echo {
  const char* rule;
  // A std::string rather than a C string because the case with a NUL byte needs its length: "a\0b"
  // would otherwise end after the a.
  std::string typed;
  std::string shown;  // between the quotes
};

class Quoted : public testing::TestWithParam<Echo> {};

TEST_P(Quoted, EscapesWhatCouldRestyleOrBreakTheLine) {
  EXPECT_EQ(utf8::Quoted(GetParam().typed), "'" + GetParam().shown + "'");
  // A file name that leads a line is escaped alike, without the quotes.
  EXPECT_EQ(utf8::Escaped(GetParam().typed), GetParam().shown);
}

// Ranges are tested at both ends and just outside: U+0080 and U+009F are escaped but U+00A0 stays,
// and U+2027, U+202F, U+2065 and U+206A stay beside the escaped direction controls. Some literals
// are split, as in "\xc2\x9b" "31m", because a hex escape takes in all hex digits that follow it.
INSTANTIATE_TEST_SUITE_P(
    Characters, Quoted,
    testing::Values(
        Echo{"plain_text_as_typed", "Кристахап 5", "Кристахап 5"},
        Echo{"escape_character", "\x1b[31m", "\\x1b[31m"}, Echo{"line_feed", "1\n2", "1\\x0a2"},
        Echo{"nul", std::string("a\0b", 3), "a\\x00b"}, Echo{"delete", "\x7f", "\\x7f"},
        Echo{"c1_csi",
             "\xc2\x9b"
             "31m",
             "\\u009b31m"},
        Echo{"c1_next_line",
             "a\xc2\x85"
             "b",
             "a\\u0085b"},
        Echo{"c1_first_and_last", "\xc2\x80\xc2\x9f", "\\u0080\\u009f"},
        Echo{"no_break_space_after_c1_stays", "\xc2\xa0", "\xc2\xa0"},
        Echo{"line_separator", "\xe2\x80\xa8", "\\u2028"},
        Echo{"paragraph_separator", "\xe2\x80\xa9", "\\u2029"},
        Echo{"embeddings_and_overrides", "\xe2\x80\xaa\xe2\x80\xab\xe2\x80\xac\xe2\x80\xad\xe2\x80\xae",
             "\\u202a\\u202b\\u202c\\u202d\\u202e"},
        Echo{"isolates", "\xe2\x81\xa6\xe2\x81\xa7\xe2\x81\xa8\xe2\x81\xa9", "\\u2066\\u2067\\u2068\\u2069"},
        Echo{"neighbours_of_the_bidi_controls_stay", "\xe2\x80\xa7\xe2\x80\xaf\xe2\x81\xa5\xe2\x81\xaa",
             "\xe2\x80\xa7\xe2\x80\xaf\xe2\x81\xa5\xe2\x81\xaa"},
        Echo{"invalid_byte",
             "a\xff"
             "b",
             "a\\xffb"},
        Echo{"stray_continuation_byte", "\x9b", "\\x9b"}, Echo{"overlong_slash", "\xc0\xaf", "\\xc0\\xaf"},
        Echo{"overlong_three_bytes", "\xe0\x80\xaf", "\\xe0\\x80\\xaf"},
        Echo{"encoded_surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
        Echo{"beyond_unicode", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
        Echo{"sequence_cut_short", "\xe2\x80", "\\xe2\\x80"},
        Echo{"lead_byte_then_ascii",
             "\xd0"
             "A",
             "\\xd0A"},
        Echo{"four_byte_character_stays", "\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"}),
    [](const auto& info) { return std::string(info.param.rule); });

// Shows that IsSafeLine can fail: one input for each family, from control characters and direction
// controls to overlong, surrogate and cut-off sequences.
TEST(SafeLine, RefusesWhatTheEscapesAreFor) {
  // The check itself, so that a pass of the error lines below means something.
  for (const char* unsafe : {"\x1b", "\xc2\x9b", "\xe2\x80\xae", "\xe2\x81\xa9", "\xe2\x80\xa8", "\xff",
                             "\xc0\xaf", "\xed\xa0\x80", "\xe2\x80"})
    EXPECT_FALSE(prices_test::IsSafeLine(unsafe)) << unsafe;
  // The last part is a backslash followed by plain ASCII letters, an escape already written out,
  // which must be accepted.
  EXPECT_TRUE(prices_test::IsSafeLine("Кристахап \xc2\xa0\xf0\x9f\x98\x80 \\u202e"));
}

// The limit counts bytes of the input, not of the result: 80 of the 100 bytes are kept, each
// growing to four characters, so 320 characters stand before the dots. The dots go inside the
// closing quote.
TEST(Quoted, LongInvalidTextIsCutAfterEightyBytes) {
  const std::string junk(100, '\x80');
  std::string shown;
  for (int i = 0; i < 80; ++i) shown += "\\x80";
  EXPECT_EQ(utf8::Quoted(junk), "'" + shown + "...'");
}

// The name is 107 bytes long, and its invalid byte lies beyond the eightieth, so the test shows
// both that nothing is cut and that escaping continues to the end.
TEST(Escaped, KeepsALongNameWhole) {
  // A path longer than a quoted value's eighty bytes, invalid bytes included.
  const std::string name = std::string(100, 'd') + "/\xff.toml";
  EXPECT_EQ(utf8::Escaped(name), std::string(100, 'd') + "/\\xff.toml");
}

class ErrorLine : public testing::TestWithParam<Echo> {};

// Feeds the same text in by four routes: as an option's value, as a bare argument, as an option's
// name and as a file name. Each builds its message differently, so each could forget to escape.
TEST_P(ErrorLine, IsOneLineOfValidUtf8) {
  for (const auto& args :
       {std::vector<std::string>{"--level", GetParam().typed}, std::vector<std::string>{GetParam().typed},
        std::vector<std::string>{"--" + GetParam().typed},
        // No file of that name: the line names it.
        std::vector<std::string>{"--rules", GetParam().typed}}) {
    const auto run = prices_test::RunWith(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    // Exactly one newline, and the next check puts it at the end, so nothing in the typed text can
    // have started a second line.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    ASSERT_TRUE(run.err.ends_with("\n"));
    EXPECT_NE(run.err.find(GetParam().shown), std::string::npos) << run.err;
    // The final newline is taken off first, as the check is meant for the text of the line; the
    // ASSERT above makes sure there is one to take.
    EXPECT_TRUE(prices_test::IsSafeLine(std::string_view(run.err).substr(0, run.err.size() - 1))) << run.err;
  }
}

// A small selection is enough here, because the Quoted cases cover the characters one by one and
// these only show that the program's messages go through the escaping.
INSTANTIATE_TEST_SUITE_P(Program, ErrorLine,
                         testing::Values(Echo{"c1_csi",
                                              "\xc2\x9b"
                                              "2J",
                                              "\\u009b2J"},
                                         Echo{"right_to_left_override",
                                              "x\xe2\x80\xae"
                                              "1",
                                              "x\\u202e1"},
                                         Echo{"line_separator",
                                              "x\xe2\x80\xa8"
                                              "1",
                                              "x\\u2028"},
                                         Echo{"invalid_bytes", "x\xfe\xff", "x\\xfe\\xff"}),
                         [](const auto& info) { return std::string(info.param.rule); });

}  // namespace
