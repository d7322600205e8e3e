#pragma once

#include <map>
#include <string>
#include <vector>

namespace prices_test {

// What one run of the program gave.
struct Run {
  int status;
  std::string out;
  std::string err;
};

// In the test's own process, through RunPrices.
Run RunWith(const std::vector<std::string>& args);

// The built program in a process of its own, through the shell, with its
// standard output going to `outPath` (a temporary file unless given); `args`
// is shell text in which each argument is single-quoted.
Run Execute(const std::string& args, std::string outPath = {});

// As RunProgram, in the environment that `env` (shell text such as
// "LANG=ru_RU.UTF-8") sets over the test's own, after the language settings
// are cleared, so that the run's language is the case's alone.
Run RunProgramIn(const std::string& env, const std::vector<std::string>& args);

// The built program in a process of its own, each argument quoted for it:
// what a run with --rules needs, as its rules stay in force in the process
// that read them, and the option table is made with the first rules in force.
Run RunProgram(const std::vector<std::string>& args);

// A file of that name and text in the test's temporary folder, there until
// the test program ends; its path.
std::string WriteTemp(const std::string& name, const std::string& text);

// CSV output split into records of fields (the outputs under test hold no quoted
// field), with the header turned into a column lookup.
struct Csv {
  std::map<std::string, std::size_t> column;
  std::vector<std::vector<std::string>> rows;
  const std::string& At(std::size_t row, const std::string& key) const {
    return rows.at(row).at(column.at(key));
  }
  long long Num(std::size_t row, const std::string& key) const { return std::stoll(At(row, key)); }
};

Csv ParseCsv(const std::string& text);

// Runs the program and reads its CSV; the run must succeed.
Csv CsvOf(const std::vector<std::string>& args);

std::vector<std::string> Lines(const std::string& text);

}  // namespace prices_test
