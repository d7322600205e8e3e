#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "model/farm_group.h"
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
// the law (22.5 % tax), for one of the cases.
inline model::CalcState StateFor(const EvaluationCase& c) {
  model::CalcState s;
  model::ApplyCharLevel(s, 40);
  s.GuildKind = 1;
  s.BagKind = 1;
  s.ZeroTaxLaw = true;
  s.PendIndex = c.pendant;
  s.PendLevel = c.level;
  s.SaleCurrency = c.currency;
  return s;
}

}  // namespace bench
