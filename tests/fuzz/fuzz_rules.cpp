// Rules files: any bytes a player may hand the programs.
//
// Property: a file is either refused with one line that names it, its line
// and column, or read into rules that keep every bound the reader promises;
// and read rules write out as a file that reads back to the same rules, as
// --print-rules needs. The model then prices the first pendant's top level
// under them without leaving its bounds.

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "check.h"
#include "model/actions.h"
#include "model/rules.h"
#include "model/state.h"
#include "rules/reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const rules::ReadResult read = rules::Read(text, "f.toml");
  if (!read.rules) {
    FUZZ_CHECK(read.error.starts_with("f.toml:"));
    FUZZ_CHECK(read.error.find('\n') == std::string::npos);
    return 0;
  }
  FUZZ_CHECK(read.error.empty());
  const model::Rules& r = *read.rules;
  FUZZ_CHECK(!r.Pendants.empty() && r.Pendants.size() <= rules::kMaxPendants);
  std::set<std::string> names;
  for (const model::TPendStats& p : r.Pendants) {
    FUZZ_CHECK(p.LastLevel >= 1 && p.LastLevel <= p.Overlevel && p.Overlevel <= 100);
    FUZZ_CHECK(p.BasicPrice <= p.OverPrice);
    FUZZ_CHECK(names.insert(p.PendName).second);
  }
  for (const auto& byLaw : r.Tax)
    for (const auto& byGuild : byLaw)
      for (const model::TaxRule& cell : byGuild) FUZZ_CHECK(cell.Rate >= 0 && cell.Rate <= 100);

  const rules::ReadResult back = rules::Read(rules::Write(r), "back.toml");
  FUZZ_CHECK(back.rules && *back.rules == r);

  model::UseRules(r);
  model::CalcState s;
  model::SetCharLevel(s, 79);
  model::SetMaxLevel(s);
  FUZZ_CHECK(s.PendLevel >= 1 && s.PendLevel <= r.Pendants[0].Overlevel);
  FUZZ_CHECK(s.SellTax >= 0 && s.Income <= s.SellPrice);
  model::UseRules(model::BuiltInRules());
  return 0;
}
