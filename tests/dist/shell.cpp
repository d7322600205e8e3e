/*
 * Runs a bash script as a child process and returns its exit status and output, passed through two
 * temporary files that are read and then removed.
 */
#include "shell.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace dist_test {

namespace {

// A quote inside the word closes the string, adds an escaped quote and reopens it: it's becomes
// 'it'\''s'.
std::string Quoted(const std::string& word) {
  std::string out = "'";
  for (char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

}  // namespace

Run Bash(const std::string& script, const std::vector<std::string>& args) {
  const std::string dir = testing::TempDir();
  // Named by the process: ctest runs the test programs side by side, all in
  // the one temporary folder.
  const std::string stem = dir + "/dist_" + std::to_string(getpid());
  const std::string out = stem + "_out.txt", err = stem + "_err.txt";
  std::string command = "cd ";
  command += Quoted(dir);
  command += " && LC_ALL=C.UTF-8 bash --norc --noprofile -c ";
  command += Quoted(script);
  // bash takes the first word after the script as $0, so args start at $1.
  command += " bash";
  for (const auto& arg : args) {
    command += ' ';
    command += Quoted(arg);
  }
  command += " >";
  command += Quoted(out);
  command += " 2>";
  command += Quoted(err);
  const int raw = std::system(command.c_str());
  // A command that did not exit normally gives -1.
  Run run{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadFile(out), ReadFile(err)};
  std::remove(out.c_str());
  std::remove(err.c_str());
  return run;
}

// A file that cannot be opened gives an empty string.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace dist_test
