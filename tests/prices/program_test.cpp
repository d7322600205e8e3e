#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "run_prices.h"

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Process {
  int status;
  std::string out;
  std::string err;
};

// Runs the built program through the shell; arguments are single-quoted and
// must not contain a single quote.
Process Execute(const std::string& args) {
  const std::string dir = testing::TempDir();
  const std::string out = dir + "/prices_out.txt", err = dir + "/prices_err.txt";
  const std::string command =
      std::string("'") + PRICES_EXE + "' " + args + " >'" + out + "' 2>'" + err + "'";
  const int raw = std::system(command.c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadAll(out), ReadAll(err)};
}

TEST(Executable, RowsGoToStandardOutput) {
  const auto run = Execute("--pendant 'Кристахап' --level 76-78 --format table");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, prices_test::RunWith({"--pendant", "Кристахап", "--level", "76-78",
                                           "--format", "table"}).out);
}

TEST(Executable, BadArgumentGoesToStandardErrorWithStatus2) {
  const auto run = Execute("--level 5-3");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(prices_test::Lines(run.err).size(), 1u);
  EXPECT_NE(run.err.find("--level: '5-3'"), std::string::npos);
}

TEST(Executable, WholeCatalogueAtEveryResaleIsCompleteAcrossBufferFlushes) {
  // Far more output than one buffer holds: the flushed pieces must add up.
  const auto run = Execute("--resales all");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, prices_test::RunWith({"--resales", "all"}).out);
}

}  // namespace
