/*
 * Runs the price program for the tests and splits what it prints into lines and CSV records.
 * RunWith calls prices::RunPrices inside the test process, while Execute, RunProgram and
 * RunProgramIn meet in ExecuteIn, which starts the built program through the shell and reads its
 * output back from files. Both ways return the same Run, so a test can compare them field by
 * field.
 */
#include "run_prices.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>
#include <utility>

#include "cli.h"
#include "out_buffer.h"

namespace prices_test {

Run RunWith(const std::vector<std::string>& args) {
  std::vector<std::string_view> views(args.begin(), args.end());
  prices::OutBuffer out;
  std::string err;
  const int status = prices::RunPrices(views, out, err);
  return {status, out.Text(), err};
}

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

namespace {

Run ExecuteIn(const std::string& env, const std::string& args, std::string outPath) {
  // Named by the process, so that test programs run side by side (two builds'
  // ctest at once) never read each other's output.
  const std::string dir = testing::TempDir() + "/prices_" + std::to_string(getpid());
  const std::string err = dir + "_err.txt";
  // With a path from the caller, the output stays in that file for the caller to handle, and
  // Run::out is empty.
  const bool toFile = outPath.empty();
  if (toFile) outPath = dir + "_out.txt";
  const std::string command =
      env + std::string("'") + PRICES_EXE + "' " + args + " >'" + outPath + "' 2>'" + err + "'";
  const int raw = std::system(command.c_str());
  // -1 marks a shell that did not exit normally; it cannot be mistaken for an exit code, which
  // lies from 0 to 255. Both files are read here, before they are removed below.
  Run run{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, toFile ? ReadAll(outPath) : std::string(), ReadAll(err)};
  std::remove(err.c_str());
  if (toFile) std::remove(outPath.c_str());
  return run;
}

std::string Quoted(const std::vector<std::string>& args) {
  std::string quoted;
  for (const auto& arg : args) {
    quoted += " '";
    // Nothing can be escaped inside single quotes, so a quote closes the string, adds an escaped
    // one and reopens it: it's becomes 'it'\''s'. An empty argument becomes '' and still counts as
    // one.
    for (const char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    quoted += '\'';
  }
  return quoted;
}

}  // namespace

Run Execute(const std::string& args, std::string outPath) { return ExecuteIn({}, args, std::move(outPath)); }

Run RunProgram(const std::vector<std::string>& args) { return Execute(Quoted(args)); }

Run RunProgramIn(const std::string& env, const std::vector<std::string>& args) {
  // env drops the four variables before it applies the assignments, so a LANG set in `env`
  // survives. The trailing space separates them from the program's path.
  return ExecuteIn("env -u LC_ALL -u LC_MESSAGES -u LANG -u LANGUAGE " + env + " ", Quoted(args), {});
}

namespace {

// The files WriteTemp wrote, removed when the test program ends: some are a
// megabyte, and every run names its own.
struct TempFiles {
  std::vector<std::string> paths;
  ~TempFiles() {
    for (const auto& path : paths) std::remove(path.c_str());
  }
};

// Built at the first call and destroyed at normal program exit, which is when the files go.
TempFiles& Written() {
  static TempFiles files;
  return files;
}

}  // namespace

std::string WriteTemp(const std::string& name, const std::string& text) {
  // The process id keeps apart the files of test runs that share the folder.
  const std::string path = testing::TempDir() + "/prices_test_" + std::to_string(getpid()) + "_" + name;
  // The temporary stream closes at the end of this statement, so the text is written out before a
  // caller passes the path on.
  std::ofstream(path, std::ios::binary) << text;
  Written().paths.push_back(path);
  return path;
}

// A final newline adds no empty line: "a\nb\n" gives two lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

Csv ParseCsv(const std::string& text) {
  Csv csv;
  const auto lines = Lines(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::vector<std::string> fields;
    std::istringstream in(lines[i]);
    for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
    // The header "index,name" maps index to 0 and name to 1, so rows[0] is the first record after
    // it.
    if (i == 0) {
      for (std::size_t k = 0; k < fields.size(); ++k) csv.column[fields[k]] = k;
    } else {
      csv.rows.push_back(fields);
    }
  }
  return csv;
}

Csv CsvOf(const std::vector<std::string>& args) {
  const auto run = RunWith(args);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  return ParseCsv(run.out);
}

}  // namespace prices_test
