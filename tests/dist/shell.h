#pragma once

#include <string>
#include <vector>

namespace dist_test {

struct Run {
  int status;
  std::string out;
  std::string err;
};

// Runs `script` with `bash -c` in a UTF-8 locale, with `args` as $1, $2 and so
// on, in the test's temporary folder.
Run Bash(const std::string& script, const std::vector<std::string>& args = {});

std::string ReadFile(const std::string& path);
std::vector<std::string> Lines(const std::string& text);

}  // namespace dist_test
