#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "model/actions.h"
#include "model/state.h"

namespace bench {

// Inputs that walk the different paths of the model: the single-level pendant,
// a middle level of an ordinary pendant, the two-tier pendant above its last
// ordinary level, and a sale in gold.
struct EvaluationCase {
  std::string_view label;
  std::int32_t pendant;
  std::int32_t level;
  std::uint8_t currency;
};

inline constexpr std::array<EvaluationCase, 4> kEvaluationCases{{
    {"single_level", 0, 1, 0},
    {"mid_level", 1, 50, 0},
    {"two_tier_above_77", 17, 90, 0},
    {"gold", 1, 50, 1},
}};

// A state priced at char level 40 in the other guild with eight places under
// the law (22.5 % tax), for one of the cases, reached through the player's
// actions.
inline model::CalcState StateFor(const EvaluationCase& c) {
  model::CalcState s;
  model::SetCharLevel(s, 40);
  model::AdvanceGuild(s);
  model::AdvanceBag(s);
  model::ChoosePendant(s, c.pendant);
  model::SetPendLevel(s, c.level);
  model::ChooseCurrency(s, c.currency);
  return s;
}

// One full evaluation: the law confirmed as it stands, which works out the tax,
// the prices and the sale at the lower bound again.
inline void Evaluate(model::CalcState& s) { model::SetZeroTaxLaw(s, s.ZeroTaxLaw); }

}  // namespace bench
