// The page's way into the calculator: a small C API over the one calculator
// state. The model's actions and answers change the state and the display
// library says what the window shows; this file only passes the page's texts
// in and hands the descriptions back as JSON, which the page applies as they
// stand.
//
// Every returned text is valid until the next call.

#include <emscripten/emscripten.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "display/dialogs.h"
#include "display/explain.h"
#include "display/json_string.h"
#include "display/view.h"
#include "display/view_json.h"
#include "model/actions.h"
#include "model/answers.h"
#include "model/numbers.h"
#include "model/remembered.h"
#include "model/sale.h"
#include "model/state.h"

#if MERTSALIN_RULES_READER
#include "model/rules.h"
#include "model/tax.h"
#include "rules/reader.h"
#endif

namespace {

model::CalcState s;
model::Remembered kept;  // what the start recalled from the browser's storage
std::string out;

const char* Hand(std::string text) {
  out = std::move(text);
  return out.c_str();
}

const char* Whole() { return Hand(display::ToJson(display::Describe(s))); }

// An action that changed nothing leaves the window as it is.
const char* WholeIf(bool changed) { return changed ? Whole() : Hand("[]"); }

// The page names a dialog by its number in model::Dialog, and reads an answer's
// outcome as its number in model::Outcome.
static_assert(static_cast<int>(model::Dialog::CharLevel) == 0 &&
              static_cast<int>(model::Dialog::PendLevel) == 1 &&
              static_cast<int>(model::Dialog::ReSellCount) == 2 &&
              static_cast<int>(model::Dialog::CrystRate) == 3 &&
              static_cast<int>(model::Dialog::WantedIncome) == 4);
static_assert(static_cast<int>(model::Outcome::NotANumber) == 0 &&
              static_cast<int>(model::Outcome::Unchanged) == 1 &&
              static_cast<int>(model::Outcome::Changed) == 2);

// The page tells how the start-up question was answered by its number in
// model::StartUpAnswer.
static_assert(static_cast<int>(model::StartUpAnswer::Number) == 0 &&
              static_cast<int>(model::StartUpAnswer::Cancelled) == 1 &&
              static_cast<int>(model::StartUpAnswer::NotANumber) == 2);

// A stored value as the page hands it: a JavaScript number, NaN for one that
// was missing. Only a whole number that a 64-bit integer holds is a value.
std::optional<std::int64_t> StoredNumber(double v, bool& bad) {
  if (v != v) return std::nullopt;
  if (!(v >= -9.2e18 && v <= 9.2e18) || v != static_cast<double>(static_cast<std::int64_t>(v))) {
    bad = true;
    return std::nullopt;
  }
  return static_cast<std::int64_t>(v);
}

std::optional<model::Dialog> DialogOf(int kind) {
  if (kind < 0 || kind > static_cast<int>(model::Dialog::WantedIncome)) return std::nullopt;
  return static_cast<model::Dialog>(kind);
}

}  // namespace

extern "C" {

// --- What the window shows ---------------------------------------------------

// Every control that a refresh writes.
EMSCRIPTEN_KEEPALIVE const char* mw_view() { return Whole(); }

// The window as built, before the start-up answer; the state stays as it is.
EMSCRIPTEN_KEEPALIVE const char* mw_design_view() { return Hand(display::ToJson(display::DesignView())); }

// The sale labels while a price is being typed: placeholders when the typed
// text stands for another price, nothing otherwise.
EMSCRIPTEN_KEEPALIVE const char* mw_typing(const char* typed) {
  return Hand(display::ToJson(display::DescribeTyping(s, typed)));
}

// --- The player's actions: each returns the controls to apply ----------------

// A pendant from the list. An index that names none leaves the state alone and
// puts the list back on the current pendant.
EMSCRIPTEN_KEEPALIVE const char* mw_choose_pendant(int index) {
  if (model::ChoosePendant(s, index)) return Whole();
  const display::WindowView view = display::Describe(s);
  const display::ControlView* list = view.Find("cbMain");
  return Hand(list ? display::ToJson(std::span(list, 1)) : "[]");
}

// The level selector's arrows, by one level up (1) or down (-1).
EMSCRIPTEN_KEEPALIVE const char* mw_step_level(int step) {
  return WholeIf(model::SetPendLevel(s, s.PendLevel + step));
}

// Nothing on a pendant of one level.
EMSCRIPTEN_KEEPALIVE const char* mw_max_level() { return WholeIf(model::SetMaxLevel(s)); }

// The level field's Home: the first level, which every pendant has; nothing
// when the level is there already, as the arrows do nothing at an end.
EMSCRIPTEN_KEEPALIVE const char* mw_first_level() { return WholeIf(model::SetPendLevel(s, 1)); }

EMSCRIPTEN_KEEPALIVE const char* mw_advance_guild() {
  model::AdvanceGuild(s);
  return Whole();
}

EMSCRIPTEN_KEEPALIVE const char* mw_advance_bag() {
  model::AdvanceBag(s);
  return Whole();
}

EMSCRIPTEN_KEEPALIVE const char* mw_set_law(int inForce) {
  model::SetZeroTaxLaw(s, inForce != 0);
  return Whole();
}

// The currency list's item: item i is currency i.
EMSCRIPTEN_KEEPALIVE const char* mw_choose_currency(int item) {
  model::ChooseCurrency(s, item == 1 ? 1 : 0);
  return Whole();
}

// The big coin and crystal.
EMSCRIPTEN_KEEPALIVE const char* mw_sell_for_gold() {
  model::SellForGold(s);
  return Whole();
}

EMSCRIPTEN_KEEPALIVE const char* mw_sell_for_crystals() {
  model::SellForCrystals(s);
  return Whole();
}

// The small picture beside the price, either of the two.
EMSCRIPTEN_KEEPALIVE const char* mw_toggle_currency() {
  model::ToggleCurrency(s);
  return Whole();
}

// The calculate button: only the sale changes.
EMSCRIPTEN_KEEPALIVE const char* mw_settle(const char* typed) {
  model::SettleTypedPrice(s, typed);
  return Hand(display::ToJson(display::DescribeSale(s)));
}

// --- Number dialogs ------------------------------------------------------------

// The dialog's caption, prompt and default answer; null for no such dialog.
EMSCRIPTEN_KEEPALIVE const char* mw_dialog(int kind) {
  const auto d = DialogOf(kind);
  return Hand(d ? display::ToJson(display::DescribeDialog(s, *d)) : "null");
}

// The answer as typed (or the default answer, for Cancel): a model::Outcome.
// After Changed the page applies mw_view() and tells mw_after_answer's text,
// if any; after NotANumber it shows mw_bad_number's text.
EMSCRIPTEN_KEEPALIVE int mw_answer(int kind, const char* typed) {
  const auto d = DialogOf(kind);
  return static_cast<int>(d ? model::Answer(s, *d, typed) : model::Outcome::NotANumber);
}

EMSCRIPTEN_KEEPALIVE const char* mw_bad_number(int kind, const char* typed) {
  const auto d = DialogOf(kind);
  return Hand(d ? display::BadNumberText(*d, typed) : std::string());
}

// What the page tells in its message box once an answer has been applied,
// the same answer as typed: a wanted income that even the band's top does not
// net. Empty when there is nothing to tell.
EMSCRIPTEN_KEEPALIVE const char* mw_after_answer(int kind, const char* typed) {
  if (DialogOf(kind) != model::Dialog::WantedIncome) return Hand("");
  return Hand(display::IncomeOutOfReachText(s, typed).value_or(std::string()));
}

// --- Why a figure is what it is ---------------------------------------------------

// The box that the price label's "Как посчитано…" opens, as {"caption","text"}
// (the text's steps a line each); null for a control that is no price label.
EMSCRIPTEN_KEEPALIVE const char* mw_explanation(const char* label) {
  const auto box = display::DescribeExplanation(s, label);
  if (!box) return Hand("null");
  return Hand("{\"caption\":" + display::JsonString(box->caption) + ",\"text\":" + display::JsonString(box->text) +
              '}');
}

// --- The seller kept between visits -------------------------------------------

// What to keep of the state, as one JSON object of whole numbers under the
// kept seller's keys; the page stores it as it is.
EMSCRIPTEN_KEEPALIVE const char* mw_kept() {
  const model::Remembered r = model::Remember(s);
  std::string json = "{";
  for (const model::RememberedKey& key : model::kRememberedKeys)
    if (const auto& v = r.*key.field) {
      if (json.size() > 1) json += ',';
      json += display::JsonString(key.name) + ':' + model::Decimal(*v);
    }
  return Hand(json + '}');
}

// The names of the keys, in the order mw_recall takes their values.
EMSCRIPTEN_KEEPALIVE const char* mw_kept_keys() {
  std::string json = "[";
  for (const model::RememberedKey& key : model::kRememberedKeys) {
    if (json.size() > 1) json += ',';
    json += display::JsonString(key.name);
  }
  return Hand(json + ']');
}

// Recalls a stored seller before the start-up question, every value through
// the game's rules; the page passes NaN for a key that was not stored. 1 when
// everything stored could be taken, 0 when something was refused.
EMSCRIPTEN_KEEPALIVE int mw_recall(double charLevel, double crystRate, double guild, double bag,
                                   double zeroTaxLaw, double pendant, double level, double resales,
                                   double currency) {
  bool bad = false;
  const double values[] = {charLevel, crystRate, guild, bag, zeroTaxLaw, pendant, level, resales, currency};
  kept = {};
  static_assert(std::size(values) == std::size(model::kRememberedKeys));
  for (std::size_t i = 0; i < std::size(values); ++i)
    kept.*model::kRememberedKeys[i].field = StoredNumber(values[i], bad);
  return model::Recall(s, kept) && !bad ? 1 : 0;
}

// After the start-up answer, told as its model::StartUpAnswer: a kept typed
// rate comes back where the question gave no number, and the whole window
// when a seller was recalled; nothing on a first start.
EMSCRIPTEN_KEEPALIVE const char* mw_finish_start_up(int how) {
  const auto answer = how == 1   ? model::StartUpAnswer::Cancelled
                      : how == 2 ? model::StartUpAnswer::NotANumber
                                 : model::StartUpAnswer::Number;
  return WholeIf(model::FinishStartUp(s, kept, answer));
}

#if MERTSALIN_RULES_READER
// --- Other rules of the game ----------------------------------------------------

// Only the page's second module has the reader, so that a page with the
// built-in rules downloads none of it. The rules of a file go in force before
// anything is described or recalled, since every price follows them; a file
// the reader refuses leaves the built-in rules in force and gives its error
// line ("rules.toml:12:3: ..."), an empty text otherwise.
EMSCRIPTEN_KEEPALIVE const char* mw_use_rules(const char* text, const char* fileName) {
  rules::ReadResult read = rules::Read(text, fileName);
  if (!read.rules) return Hand(std::move(read.error));
  model::UseRules(std::move(*read.rules));
  // A state starts at the tax of the built-in rules, which only a change of
  // guild, bag or law would otherwise bring to those in force.
  s = model::CalcState{};
  model::RefreshTaxes(s);
  return Hand("");
}
#endif

// --- What the page reports -------------------------------------------------------

// The status line once an amount has been copied.
EMSCRIPTEN_KEEPALIVE const char* mw_copied(const char* amount) { return Hand(display::CopiedReport(amount)); }

// The status line when rules that were found are not in force: why.
EMSCRIPTEN_KEEPALIVE const char* mw_rules_refused(const char* why) {
  return Hand(display::RulesRefusedText(why));
}

// --- What the page's soak measures --------------------------------------------

// The top of the module's heap, which only grows: what the allocator has ever
// taken from the memory, whose whole size the second gives.
EMSCRIPTEN_KEEPALIVE std::uintptr_t mw_heap_top() { return reinterpret_cast<std::uintptr_t>(sbrk(0)); }
EMSCRIPTEN_KEEPALIVE std::size_t mw_memory_size() { return __builtin_wasm_memory_size(0) * 65536; }

}  // extern "C"
