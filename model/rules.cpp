/*
 * Holds the rules in force for the model; the catalogue looks its rows up there on each access, so
 * replaced rules show at once.
 */
#include "rules.h"

#include <memory>

namespace model {

namespace {

// Rules put in force by UseRules; nothing while the built-in ones are.
std::unique_ptr<const Rules>& Replaced() {
  static std::unique_ptr<const Rules> rules;
  return rules;
}

}  // namespace

const Rules& GameRules() {
  const auto& replaced = Replaced();
  return replaced ? *replaced : BuiltInRules();
}

// Replacement rules equal in value to the built-in ones count as built-in too.
bool BuiltInRulesInForce() { return !Replaced() || *Replaced() == BuiltInRules(); }

// Destroys any rules put in force earlier, so references and catalogue iterators into them end
// here.
void UseRules(Rules rules) { Replaced() = std::make_unique<const Rules>(std::move(rules)); }

}  // namespace model

namespace model {

const TPendStats& Catalogue::operator[](std::size_t i) const { return GameRules().Pendants[i]; }
// Throws std::out_of_range for a bad index, which operator[] leaves unchecked.
const TPendStats& Catalogue::at(std::size_t i) const { return GameRules().Pendants.at(i); }
std::size_t Catalogue::size() const { return GameRules().Pendants.size(); }
std::vector<TPendStats>::const_iterator Catalogue::begin() const { return GameRules().Pendants.begin(); }
std::vector<TPendStats>::const_iterator Catalogue::end() const { return GameRules().Pendants.end(); }

std::int32_t PendantCount() { return static_cast<std::int32_t>(GameRules().Pendants.size()); }

}  // namespace model
