/*
 * Turns a character level into a farmer group and that group into a crystal rate by the rules in
 * force, with ApplyCharLevel storing both in the state.
 */
#include "farm_group.h"

#include "extended.h"
#include "rules.h"
#include "state.h"
#include "trace.h"

namespace model {

std::int32_t ZK(std::int32_t FGroup) {
  const auto& ZKTable = GameRules().ZKTable;
  std::int32_t r = ZKTable[0];
  if (FGroup == 1) r = ZKTable[0];
  if (FGroup == 4) r = ZKTable[1];
  if (FGroup == 7) r = ZKTable[2];
  // Other groups below 15 keep entry 0; from 15 on the index is the group over 5, so group 30
  // reads entry 6.
  if (FGroup < 15) return r;
  return ZKTable[static_cast<std::size_t>(FGroup / 5)];
}

RateTrace TraceCrystRate(std::int32_t FGr, double CrZe) {
  const Rules& rules = GameRules();
  RateTrace t;
  t.PricedAs = FGr >= rules.LowestPricedGroup ? FGr : rules.LowestPricedGroup;
  t.TableValue = ZK(t.PricedAs);
  t.Divisor = rules.ZKDivisor;
  t.Quotient = static_cast<Extended>(t.TableValue) / t.Divisor;
  t.Factor = CrZe;
  const Extended p = t.Quotient * CrZe;
  t.Rate = static_cast<double>(p);
  return t;
}

double CrystPrice(std::int32_t FGr, double CrZe) { return TraceCrystRate(FGr, CrZe).Rate; }

std::int32_t FarmGroupFor(std::int32_t CharLevel) {
  if (CharLevel < 7) return 4;
  if (CharLevel < 15) return 7;
  return CharLevel - CharLevel % 5;
}

std::int32_t FarmGroupTop(std::int32_t FarmGroup) {
  if (FarmGroup == 4) return 6;
  if (FarmGroup == 7) return 14;
  return FarmGroup + 4;
}

void ApplyCharLevel(CalcState& s, std::int32_t L) {
  s.CharLevel = L;
  s.FarmGroup = FarmGroupFor(L);
  // Reads the group just stored, so it must come after it. Remember compares the rate with this
  // same expression to detect a typed one.
  s.CrystRate = CrystPrice(s.FarmGroup, CrystRateFactor());
}

double CrystRateFactor() { return GameRules().CrystRateFactor; }

std::int32_t GuildFarmGroup() { return GameRules().GuildFarmGroup; }

}  // namespace model
