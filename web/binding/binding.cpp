// The page's way into the model: a small C API over the one calculator state.
// Every rule of the game stays in model/; this file only converts between the
// page's texts and the model's numbers and reads the state out as JSON.

#include <emscripten/emscripten.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/actions.h"
#include "model/catalogue.h"
#include "model/farm_group.h"
#include "model/numbers.h"
#include "model/prices.h"
#include "model/sale.h"
#include "model/state.h"
#include "model/tax.h"

namespace {

model::CalcState s;
std::string out;  // the last text handed to the page; valid until the next call

void Field(std::string_view name, std::string_view json) {
  out += out.size() > 1 ? ",\"" : "\"";
  out += name;
  out += "\":";
  out += json;
}

void Number(std::string_view name, std::int64_t v) { Field(name, model::Decimal(v)); }

// An amount as the labels show it: digit groups separated by spaces.
void Grouped(std::string_view name, std::int64_t v) {
  Field(name, '"' + model::AddSep(model::Decimal(v), ' ') + '"');
}

const char* StateJson(const model::CalcState& st) {
  out = "{";
  Number("PendIndex", st.PendIndex);
  Number("PendLevel", st.PendLevel);
  Number("ReSellCount", st.ReSellCount);
  Number("CharLevel", st.CharLevel);
  Number("FarmGroup", st.FarmGroup);
  Number("FarmGroupTop", model::FarmGroupTop(st.FarmGroup));
  Number("GuildKind", st.GuildKind);
  Number("BagKind", st.BagKind);
  Number("ZeroTaxLaw", st.ZeroTaxLaw ? 1 : 0);
  Number("SaleCurrency", st.SaleCurrency);
  Number("NextUpPrice", st.NextUpPrice);
  Number("Rate", model::Round(st.CrystRate));
  Grouped("RateText", model::Round(st.CrystRate));
  Number("MinCrys", st.MinCrys);
  Number("MaxCrys", st.MaxCrys);
  Number("MinGold", st.MinGold);
  Number("MaxGold", st.MaxGold);
  Grouped("MinCrysText", st.MinCrys);
  Grouped("MaxCrysText", st.MaxCrys);
  Grouped("MinGoldText", st.MinGold);
  Grouped("MaxGoldText", st.MaxGold);
  Grouped("DuckPriceText", st.DuckPrice);
  // The cell of the tax table, by which the page picks its tax caption.
  if (const auto cell = model::TaxCellOf(st))
    Field("TaxCell", "[" + model::Decimal(cell->Law) + "," + model::Decimal(cell->Guild) + "," +
                         model::Decimal(cell->Bag) + "]");
  Field("SellPrice", '"' + model::Decimal(st.SellPrice) + '"');
  Grouped("SellTaxText", st.SellTax);
  Grouped("IncomeText", st.Income);
  out += "}";
  return out.c_str();
}

}  // namespace

extern "C" {

// The catalogue, once: name, highest level and level-1 price of every row.
EMSCRIPTEN_KEEPALIVE const char* mw_catalogue() {
  out = "[";
  for (const auto& row : model::PendStats) {
    if (out.size() > 1) out += ',';
    out += "{\"name\":\"";
    out += row.PendName;
    out += "\",\"top\":" + model::Decimal(row.Overlevel) +
           ",\"basic\":" + model::Decimal(row.BasicPrice) + "}";
  }
  out += "]";
  return out.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* mw_state() { return StateJson(s); }

// What the window shows before the start-up question is answered: the default
// state once priced, without changing the state itself.
EMSCRIPTEN_KEEPALIVE const char* mw_design_state() {
  model::CalcState design;
  model::RefreshTaxes(design);
  model::UpdatePrices(design);
  return StateJson(design);
}

EMSCRIPTEN_KEEPALIVE void mw_reset() { s = model::CalcState{}; }

}  // extern "C"

namespace {

// What an action tells the page to do next: show the error box (the answer is
// no whole number and nothing changed), nothing, or redraw the whole window.
enum Outcome { kNotANumber = 0, kUnchanged = 1, kRefreshed = 2 };

// A dialog's answer read by `read` and, when it is a whole number, handed to
// `apply`, which tells whether the window follows.
template <typename Read, typename Apply>
int Answer(const char* answer, Read read, Apply apply) {
  const auto number = read(answer);
  if (!number) return kNotANumber;
  return apply(*number) ? kRefreshed : kUnchanged;
}

std::optional<std::int32_t> Int32(const char* text) { return model::StrToInt32(text); }
std::optional<std::int64_t> Int64(const char* text) { return model::StrToInt64(text); }

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int mw_set_char_level(const char* answer) {
  return Answer(answer, Int32, [](std::int32_t level) { return model::SetCharLevel(s, level), true; });
}

EMSCRIPTEN_KEEPALIVE int mw_set_pend_level(const char* answer) {
  return Answer(answer, Int32, [](std::int32_t level) { return model::SetPendLevel(s, level); });
}

// The level selector's arrows.
EMSCRIPTEN_KEEPALIVE int mw_step_level(int level) {
  return model::SetPendLevel(s, level) ? kRefreshed : kUnchanged;
}

EMSCRIPTEN_KEEPALIVE int mw_set_max_level() {
  model::SetMaxLevel(s);
  return kRefreshed;
}

EMSCRIPTEN_KEEPALIVE int mw_set_resales(const char* answer) {
  return Answer(answer, Int32, [](std::int32_t count) { return model::SetReSellCount(s, count), true; });
}

// The answer with its digit-group spaces already removed.
EMSCRIPTEN_KEEPALIVE int mw_set_cryst_rate(const char* answer) {
  return Answer(answer, Int64, [](std::int64_t rate) { return model::SetCrystRate(s, rate), true; });
}

EMSCRIPTEN_KEEPALIVE int mw_choose_pendant(int index) {
  return model::ChoosePendant(s, index) ? kRefreshed : kUnchanged;
}

EMSCRIPTEN_KEEPALIVE int mw_advance_guild() {
  model::AdvanceGuild(s);
  return kRefreshed;
}

EMSCRIPTEN_KEEPALIVE int mw_advance_bag() {
  model::AdvanceBag(s);
  return kRefreshed;
}

EMSCRIPTEN_KEEPALIVE int mw_set_zero_tax_law(int inForce) {
  model::SetZeroTaxLaw(s, inForce != 0);
  return kRefreshed;
}

// 0 crystals, 1 gold.
EMSCRIPTEN_KEEPALIVE int mw_choose_currency(int currency) {
  model::ChooseCurrency(s, currency == 1 ? 1 : 0);
  return kRefreshed;
}

EMSCRIPTEN_KEEPALIVE void mw_settle_typed_price(const char* text) {
  model::SettleTypedPrice(s, text);
}

// Whether a price being typed stands for another price than the settled one.
EMSCRIPTEN_KEEPALIVE int mw_typed_price_differs(const char* text) {
  return model::TypedPrice(s, text) != s.SellPrice;
}
}
