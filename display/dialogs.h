#pragma once

// The texts of the four number dialogs and of the error box that follows an
// answer that is no whole number.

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

}  // namespace display
