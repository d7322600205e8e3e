#pragma once

// Other rules than the built-in ones: the file that --rules names, and how the
// outputs say that its rules are in force.

#include <string>
#include <string_view>

namespace prices {

// Reads the rules file at `path` and puts its rules in force. A file that
// cannot be read, is too large or is refused by the reader leaves the rules in
// force as they were, and `error` receives the one line (no newline) that
// says so, naming the file, with the line and column of a mistake in it.
bool UseRulesFile(std::string_view path, std::string& error);

// "rules: Патч (2026-12-20)" while other rules than the built-in ones are in
// force, else nothing: the line that --version and the table add.
std::string RulesLine();

}  // namespace prices
