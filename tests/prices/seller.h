#pragma once

// A seller and a pendant as one row of the program is chosen, and the state
// the window would be in for them, set up here as the window recalls a kept
// seller rather than by the program under test.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/remembered.h"
#include "model/state.h"

namespace prices_test {

struct Seller {
  std::int64_t pendant;
  std::int64_t level;
  std::int64_t currency = 0;
  std::int64_t charLevel = 4;
  std::int64_t guild = 0;
  std::int64_t bag = 0;
  std::int64_t law = 1;

  // The options that select its row.
  std::vector<std::string> Args() const {
    const auto n = [](std::int64_t v) { return std::to_string(v); };
    return {"--pendant",  n(pendant), "--level", n(level), "--currency", n(currency), "--char-level",
            n(charLevel), "--guild",  n(guild),  "--bag",  n(bag),       "--law",     n(law)};
  }

  model::CalcState State() const {
    model::CalcState s;
    model::Recall(s, {.CharLevel = charLevel,
                      .CrystRate = std::nullopt,
                      .GuildKind = guild,
                      .BagKind = bag,
                      .ZeroTaxLaw = law,
                      .PendIndex = pendant,
                      .PendLevel = level,
                      .ReSellCount = 10,
                      .SaleCurrency = currency});
    return s;
  }

  // The column of the lower bound of the band its sale is in: level 1 has
  // no gold price and sells in crystals.
  std::string MinColumn() const { return currency == 0 || level == 1 ? "min_crys" : "min_gold"; }
};

}  // namespace prices_test
