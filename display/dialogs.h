#pragma once

// The texts of the number dialogs, of the error box that follows an
// answer that is no whole number, and of the one that tells of a rules file
// the window could not take.

#include <string>
#include <string_view>

#include "model/answers.h"

namespace model {
struct CalcState;
}

namespace display {

struct DialogView {
  std::string caption;
  std::string prompt;
  std::string defaultAnswer;  // the current value, in plain digits

  friend bool operator==(const DialogView&, const DialogView&) = default;
};

DialogView DescribeDialog(const model::CalcState& s, model::Dialog d);

// The error box's text: the answer, as the dialog read it, in straight quotes.
std::string BadNumberText(model::Dialog d, std::string_view typed);

// The error box's text for a rules file left unused: the reader's line, which
// names the file and the place of the mistake in it.
std::string RulesRefusedText(std::string_view error);

}  // namespace display
