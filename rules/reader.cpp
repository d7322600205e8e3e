/*
 * Turns the text of a TOML rules file into a model::Rules, and a model::Rules back into such text.
 * Read checks the size, parses with toml++ and passes one Rules value through ReadTop,
 * ReadCrystalRate, ReadTax and ReadPendants, each of which fills its part or returns false. They
 * share a Reading, which looks up and checks the values and keeps the message of the first
 * mistake. The rules are handed out only when all four succeed; otherwise the caller gets the
 * escaped message alone. Write uses the same key names, so a key changed on one side must change
 * on the other.
 */
#include "reader.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <set>
#include <system_error>

// The reader reports every mistake as a value, never by throwing: the page's
// build has no exceptions, and a bad file is an expected case here.
#define TOML_EXCEPTIONS 0
// toml++ reads these settings while it is being included, so they must stand before its header.
// With exceptions off, toml::parse returns a result that Read tests for an error.
#define TOML_HEADER_ONLY 1
// Write builds its text by hand and needs none of the library's formatters.
#define TOML_ENABLE_FORMATTERS 0
#include <toml++/toml.h>

#include "utf8/quote.h"

namespace rules {

namespace {

// The price figures that the band rules have formulas for (model/min_bands.cpp).
constexpr std::array<std::int64_t, 7> kPriceClasses = {3, 5, 10, 15, 20, 25, 50};
constexpr std::array<std::string_view, 2> kLaws = {"law_not_in_force",
                                                   "law_in_force"};  // by the law's number
// The position is the guild's number and the second index of Rules::Tax, so reordering the names
// would store a guild's rates under another number.
constexpr std::array<std::string_view, 3> kGuilds = {"no_guild", "other_guild", "tax_exempt_guild"};
// Caps the terms of a share and the rate divisor. With the limits ReadTop passes, the cross
// products in Share stay at or below 10 000 000.
constexpr std::int64_t kMaxQuotientTerm = 1'000'000;

std::string Num(std::int64_t v) { return std::to_string(v); }

// Code points of valid UTF-8 (toml++ has checked it).
std::size_t Characters(std::string_view s) {
  // Bytes of the form 10xxxxxx continue a character and are not counted: "Патч" is 8 bytes but 4
  // characters.
  std::size_t n = 0;
  for (const char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

// Whether the text holds a control character or one that reorders text
// around it, which could make a title or status line show what it is not.
bool HasHiddenCharacters(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto lead = static_cast<unsigned char>(s[i]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4.
    // For the bytes E2 80 AE the lead gives 2, and the loop makes it 0x80, then 0x202E, which is
    // refused below as a direction override.
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length && i + k < s.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += static_cast<std::size_t>(length);
    // Line breaks and tabs count as control characters too, so a name or caption stays on one
    // line.
    if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) return true;
    if (cp == 0x061C || cp == 0x200E || cp == 0x200F || (cp >= 0x202A && cp <= 0x202E) ||
        (cp >= 0x2066 && cp <= 0x2069))
      return true;
  }
  return false;
}

// Looks up and checks single values for the Read functions. A getter that fails records the
// mistake and returns null or nothing, so callers test what they got before using it. The file
// name is held as a view and must outlive the object.
class Reading {
 public:
  explicit Reading(std::string_view file) : file_(file) {}

  bool Failed() const { return !error_.empty(); }
  const std::string& Error() const { return error_; }

  // The first mistake is the one told.
  bool Refuse(const toml::node& at, std::string_view context, std::string_view what) {
    // Later refusals are dropped, which lets callers read several fields in a row and test them
    // together afterwards. The result is false in either case, so that a caller can refuse and
    // return in one statement.
    if (Failed()) return false;
    const toml::source_position where = at.source().begin;
    error_ = std::string(file_) + ':' + Num(where.line) + ':' + Num(where.column) + ": ";
    if (!context.empty()) error_ += std::string(context) + ": ";
    error_ += what;
    return false;
  }

  // For a mistake that has no place in the text. Unlike Refuse it replaces an earlier message;
  // Read calls it before anything is parsed.
  void RefuseFile(std::string_view what) { error_ = std::string(file_) + ": " + std::string(what); }

  // A table holds only the keys it should: a misspelt key would otherwise be
  // a number quietly left at nothing.
  bool OnlyKeys(const toml::table& t, std::string_view context,
                std::initializer_list<std::string_view> keys) {
    // Only surplus keys are caught here; a missing one is found by Field when its value is asked
    // for.
    for (const auto& [key, node] : t) {
      bool known = false;
      for (std::string_view k : keys) known = known || key.str() == k;
      if (!known) return Refuse(node, context, "unknown key \"" + std::string(key.str()) + '"');
    }
    return true;
  }

  const toml::node* Field(const toml::table& t, std::string_view key, std::string_view context) {
    const toml::node* node = t.get(key);
    // A missing key has no position of its own, so the message points at the table that should
    // hold it.
    if (!node) Refuse(t, context, std::string(key) + " is missing");
    return node;
  }

  const toml::table* Table(const toml::table& t, std::string_view key, std::string_view context) {
    const toml::node* node = Field(t, key, context);
    if (!node) return nullptr;
    if (!node->is_table()) Refuse(*node, context, std::string(key) + " must be a table");
    // as_table gives null for a node of another type, so the caller sees null for a wrong type as
    // well as for a missing key.
    return node->as_table();
  }

  std::optional<std::int64_t> Whole(const toml::table& t, std::string_view key, std::int64_t low,
                                    std::int64_t high, std::string_view context) {
    const toml::node* node = Field(t, key, context);
    if (!node) return std::nullopt;
    const auto* v = node->as_integer();
    // Both bounds are inclusive. A number written with a point, such as 5.0, is no integer node
    // and is refused even though its value is whole.
    if (!v || v->get() < low || v->get() > high) {
      Refuse(*node, context,
             std::string(key) + " must be a whole number from " + Num(low) + " to " + Num(high));
      return std::nullopt;
    }
    return v->get();
  }

  // A whole number or one with a point, read as the double it stands for.
  std::optional<double> Number(const toml::table& t, std::string_view key, double low, double high,
                               std::string_view allowed, std::string_view context) {
    const toml::node* node = Field(t, key, context);
    if (!node) return std::nullopt;
    std::optional<double> v;
    if (const auto* d = node->as_floating_point()) v = d->get();
    if (const auto* i = node->as_integer()) v = static_cast<double>(i->get());
    // TOML can spell inf and nan, and nan would pass both comparisons, so isfinite has to be asked
    // as well.
    if (!v || !std::isfinite(*v) || *v < low || *v > high) {
      Refuse(*node, context, std::string(key) + " must be a number " + std::string(allowed));
      return std::nullopt;
    }
    return v;
  }

  std::optional<std::string> Text(const toml::table& t, std::string_view key, std::string_view context) {
    const toml::node* node = Field(t, key, context);
    if (!node) return std::nullopt;
    const auto* v = node->as_string();
    // The length is limited in characters, not bytes, so Cyrillic names get as much room as Latin
    // ones.
    if (!v || v->get().empty() || Characters(v->get()) > kMaxNameLength || HasHiddenCharacters(v->get())) {
      Refuse(*node, context,
             std::string(key) + " must be a text of 1 to " + Num(kMaxNameLength) +
                 " characters, without control or direction characters");
      return std::nullopt;
    }
    return v->get();
  }

  // A share as a fraction of whole numbers, at most `most` (as a fraction).
  std::optional<model::Quotient> Share(const toml::table& t, std::string_view key, model::Quotient most,
                                       bool below, std::string_view allowed) {
    const toml::table* q = Table(t, key, "");
    if (!q || !OnlyKeys(*q, key, {"numerator", "denominator"})) return std::nullopt;
    const auto numerator = Whole(*q, "numerator", 0, kMaxQuotientTerm, key);
    const auto denominator = Whole(*q, "denominator", 1, kMaxQuotientTerm, key);
    if (!numerator || !denominator) return std::nullopt;
    // The fractions are compared by cross multiplication, which avoids rounding. Against a limit
    // of 1/10 with `below` set, 9/100 gives 90 against 100 and passes, while 1/10 gives 10 against
    // 10 and is refused.
    const std::int64_t share = *numerator * most.Denominator, limit = most.Numerator * *denominator;
    if (below ? share >= limit : share > limit) {
      Refuse(*q, key, "must be " + std::string(allowed));
      return std::nullopt;
    }
    // The fraction is kept as written, not reduced, so Write gives back the same two numbers.
    return model::Quotient{*numerator, *denominator};
  }

 private:
  std::string_view file_;
  std::string error_;
};

// Reads the table behind the crystal rates. ZKTable is filled while its entries are still being
// checked, so after a failure `rules` is half set and must be dropped, as Read does.
bool ReadCrystalRate(Reading& r, const toml::table& root, model::Rules& rules) {
  constexpr std::string_view kContext = "crystal_rate";
  const toml::table* t = r.Table(root, kContext, "");
  if (!t || !r.OnlyKeys(*t, kContext, {"farm_groups", "divisor", "factor", "lowest_priced_group"}))
    return false;
  const toml::node* groups = r.Field(*t, "farm_groups", kContext);
  if (!groups) return false;
  const toml::array* entries = groups->as_array();
  if (!entries || entries->size() != model::kFarmGroupEntries)
    return r.Refuse(*groups, kContext,
                    "farm_groups must be a list of " + Num(model::kFarmGroupEntries) + " whole numbers");
  for (std::size_t i = 0; i < entries->size(); ++i) {
    const auto* v = (*entries)[i].as_integer();
    // The upper bound also keeps the entry within the std::int32_t it is cast to.
    if (!v || v->get() < 1 || v->get() > 1'000'000'000)
      return r.Refuse((*entries)[i], kContext,
                      "farm_groups entry " + Num(static_cast<std::int64_t>(i)) +
                          " must be a whole number from 1 to 1000000000");
    rules.ZKTable[i] = static_cast<std::int32_t>(v->get());
  }
  const auto divisor = r.Whole(*t, "divisor", 1, kMaxQuotientTerm, kContext);
  const auto factor = r.Number(*t, "factor", 0, 1000, "above 0, at most 1000", kContext);
  const auto lowest = r.Whole(*t, "lowest_priced_group", 4, 79, kContext);
  // The three values are read before this test; if several are wrong, Refuse has kept the first.
  if (!divisor || !factor || !lowest) return false;
  // Number takes its lower bound as allowed, so a factor of exactly 0 needs a refusal of its own.
  if (*factor == 0)
    return r.Refuse(*t->get("factor"), kContext, "factor must be a number above 0, at most 1000");
  // Each group's rate keeps to what a typed rate may be, so that every price
  // in gold stays a whole number the model can hold.
  for (std::size_t i = 0; i < rules.ZKTable.size(); ++i) {
    // An entry of 1000 with divisor 100 and factor 0.5 gives 5 gold a crystal and passes; an entry
    // of 1 with divisor 1 000 000 and factor 1 falls below 1 and is refused. This needs the
    // divisor and the factor, so it cannot be part of the first loop.
    const double rate = static_cast<double>(rules.ZKTable[i]) / static_cast<double>(*divisor) * *factor;
    if (rate < 1 || rate > 9'999'999)
      return r.Refuse((*entries)[i], kContext,
                      "farm_groups entry " + Num(static_cast<std::int64_t>(i)) +
                          " over the divisor times the factor must give 1 to 9999999 "
                          "gold a crystal");
  }
  rules.ZKDivisor = static_cast<std::int32_t>(*divisor);
  rules.CrystRateFactor = *factor;
  rules.LowestPricedGroup = static_cast<std::int32_t>(*lowest);
  return true;
}

// Fills Rules::Tax by law, guild and bag, 2 by 3 by 3 cells. None may be left out, since no
// default stands in for a missing one. The context grows with the depth, so a message names its
// cell like tax.law_in_force.no_guild[1], with bags counted from 0.
bool ReadTax(Reading& r, const toml::table& root, model::Rules& rules) {
  const toml::table* tax = r.Table(root, "tax", "");
  if (!tax || !r.OnlyKeys(*tax, "tax", {kLaws[0], kLaws[1]})) return false;
  for (std::size_t law = 0; law < kLaws.size(); ++law) {
    const std::string lawContext = "tax." + std::string(kLaws[law]);
    const toml::table* byGuild = r.Table(*tax, kLaws[law], "tax");
    if (!byGuild || !r.OnlyKeys(*byGuild, lawContext, {kGuilds[0], kGuilds[1], kGuilds[2]})) return false;
    for (std::size_t guild = 0; guild < kGuilds.size(); ++guild) {
      const std::string context = lawContext + '.' + std::string(kGuilds[guild]);
      const toml::node* row = r.Field(*byGuild, kGuilds[guild], lawContext);
      if (!row) return false;
      const toml::array* bags = row->as_array();
      if (!bags || bags->size() != 3)
        return r.Refuse(*row, context, "must be a list of 3 cells, one for each bag (12, 8 and 4 places)");
      for (std::size_t bag = 0; bag < 3; ++bag) {
        const std::string cellContext = context + '[' + Num(static_cast<std::int64_t>(bag)) + ']';
        const toml::table* cell = (*bags)[bag].as_table();
        if (!cell) return r.Refuse((*bags)[bag], cellContext, "must be { rate = ..., caption = \"...\" }");
        if (!r.OnlyKeys(*cell, cellContext, {"rate", "caption"})) return false;
        const auto rate = r.Number(*cell, "rate", 0, 100, "from 0 to 100", cellContext);
        auto caption = r.Text(*cell, "caption", cellContext);
        if (!rate || !caption) return false;
        rules.Tax[law][guild][bag] = {*rate, std::move(*caption)};
      }
    }
  }
  return true;
}

// Checks one [[pendant]] table and appends it to the catalogue. `names` is shared by the calls for
// one file and holds the names met so far.
bool ReadPendant(Reading& r, const toml::node& node, std::size_t index, std::set<std::string>& names,
                 model::Rules& rules) {
  // Until the name is known the pendant is called by its position, counted from 0; after that the
  // messages use the name.
  std::string context = "pendant " + Num(static_cast<std::int64_t>(index));
  const toml::table* t = node.as_table();
  if (!t) return r.Refuse(node, context, "must be a table");
  auto name = r.Text(*t, "name", context);
  if (!name) return false;
  context = "pendant \"" + *name + '"';
  if (!r.OnlyKeys(*t, context, {"name", "BasicPrice", "OverPrice", "LastLevel", "Overlevel"})) return false;
  // insert reports false in `second` when the name is already there. The comparison is exact, so
  // names that differ only in case are two pendants.
  if (!names.insert(*name).second)
    return r.Refuse(*t->get("name"), context, "the name is used by another pendant");
  // The bounds of these four fields match the casts below: prices fit 16 bits and levels fit 8.
  const auto basic = r.Whole(*t, "BasicPrice", 1, 65535, context);
  const auto over = r.Whole(*t, "OverPrice", 1, 65535, context);
  const auto last = r.Whole(*t, "LastLevel", 1, 100, context);
  const auto top = r.Whole(*t, "Overlevel", 1, 100, context);
  if (!basic || !over || !last || !top) return false;
  // Equal levels are accepted, and so are equal prices in the next check.
  if (*top < *last)
    return r.Refuse(*t->get("Overlevel"), context, "Overlevel must be 1 to 100 and at least LastLevel");
  if (*basic > *over) return r.Refuse(*t->get("OverPrice"), context, "OverPrice must be at least BasicPrice");
  // The order of the prices is not enough: BasicPrice 4 with OverPrice 5 passes the check above
  // and is refused here, as 4 is not in kPriceClasses.
  for (const auto& [key, price] : {std::pair{"BasicPrice", *basic}, std::pair{"OverPrice", *over}}) {
    bool known = false;
    for (const std::int64_t c : kPriceClasses) known = known || c == price;
    if (!known)
      return r.Refuse(*t->get(key), context,
                      std::string(key) +
                          " must be a price class the band rules know: 3, 5, 10, 15, 20, 25 or 50 "
                          "(a new class needs a new version of the calculator)");
  }
  // Pendants keep the order of the file, so a table's position there is its index in
  // Rules::Pendants. The name can be moved out because `names` and `context` hold copies.
  rules.Pendants.push_back({static_cast<std::uint16_t>(*basic), static_cast<std::uint16_t>(*over),
                            std::move(*name), static_cast<std::uint8_t>(*last),
                            static_cast<std::uint8_t>(*top)});
  return true;
}

bool ReadPendants(Reading& r, const toml::table& root, model::Rules& rules) {
  const toml::node* node = r.Field(root, "pendant", "");
  if (!node) return false;
  const toml::array* list = node->as_array();
  // An empty list is refused too, so rules that were read have at least one pendant.
  if (!list || list->empty() || list->size() > kMaxPendants)
    return r.Refuse(*node, "", "pendant must be a list of 1 to " + Num(kMaxPendants) + " [[pendant]] tables");
  std::set<std::string> names;
  for (std::size_t i = 0; i < list->size(); ++i)
    if (!ReadPendant(r, (*list)[i], i, names, rules)) return false;
  return true;
}

// Reads the values that stand outside any table. It also checks the key names of the whole top
// level, including those the other functions read, so a new top-level key must be added to this
// list or the file is refused.
bool ReadTop(Reading& r, const toml::table& root, model::Rules& rules) {
  if (!r.OnlyKeys(root, "",
                  {"name", "date", "resale_step", "shop_share", "guild_farm_group", "crystal_rate", "tax",
                   "pendant"}))
    return false;
  auto name = r.Text(root, "name", "");
  if (!name) return false;
  rules.Name = std::move(*name);
  const toml::node* date = r.Field(root, "date", "");
  if (!date) return false;
  // Only a bare TOML date passes; a quoted text or a date with a time is another type of node.
  const auto* day = date->as_date();
  if (!day) return r.Refuse(*date, "", "date must be a day written as 2026-12-15");
  const toml::date d = day->get();
  char text[16];
  // The padding keeps the form that Write puts back unquoted: 5 March 2026 becomes 2026-03-05.
  std::snprintf(text, sizeof text, "%04u-%02u-%02u", unsigned{d.year}, unsigned{d.month}, unsigned{d.day});
  rules.Date = text;
  // Ten used resales at most: each may take less than a tenth, so that the
  // pendant keeps some value.
  const auto step = r.Share(root, "resale_step", {1, 10}, true, "less than a tenth");
  const auto share = r.Share(root, "shop_share", {1, 1}, false, "at most 1");
  const auto guilds = r.Whole(root, "guild_farm_group", 4, 80, "");
  if (!step || !share || !guilds) return false;
  rules.ResaleStep = *step;
  rules.ShopShare = *share;
  rules.GuildFarmGroup = static_cast<std::int32_t>(*guilds);
  return true;
}

// Shortest text that reads back as the same double, always with a point.
std::string Double(double v) {
  char text[32];
#ifdef __cpp_lib_to_chars
  const auto [end, ec] = std::to_chars(text, text + sizeof text, v);
  std::string s(text, end);
#else
  // An older C++ library (emscripten's, for the page) has no to_chars of a
  // double: the fewest digits that read back as the same value instead.
  for (int digits = 1; digits <= 17; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, v);
    // 17 significant digits are enough for a double to read back unchanged, so the loop ends with
    // an exact text. 0.1 already stops at one digit.
    if (std::strtod(text, nullptr) == v) break;
  }
  std::string s(text);
#endif
  // 5 becomes "5.0", which TOML reads as a float. Text with an exponent is left alone, since
  // "1e+22.0" would not be valid TOML.
  if (s.find_first_of(".e") == std::string::npos) s += ".0";
  return s;
}

// Only quotes and backslashes are escaped. Names and captions that came through Reading::Text hold
// no control characters, which a TOML string would need escaped as well.
std::string Quoted(std::string_view s) {
  std::string q = "\"";
  for (const char c : s) {
    if (c == '"' || c == '\\') q += '\\';
    q += c;
  }
  return q + '"';
}

// A refusal echoes what the file holds: a key, or in toml++'s words the text
// it stopped at, which may hold a line break or an escape character. Escaped,
// the line stays one line and cannot restyle a terminal or a log.
ReadResult Refused(const std::string& error) { return {std::nullopt, utf8::Escaped(error)}; }

}  // namespace

// Measures the text before parsing it, so an oversized file costs no parse.
ReadResult Read(std::string_view text, std::string_view fileName) {
  Reading r(fileName);
  if (text.size() > kMaxFileBytes) {
    r.RefuseFile("larger than " + Num(kMaxFileBytes / 1024) + " KiB");
    return Refused(r.Error());
  }
  toml::parse_result parsed = toml::parse(text, fileName);
  if (!parsed) {
    // Syntax errors come from toml++ and bypass Reading, so the same name, line and column prefix
    // is put together here.
    const toml::parse_error& e = parsed.error();
    return Refused(std::string(fileName) + ':' + Num(e.source().begin.line) + ':' +
                   Num(e.source().begin.column) + ": " + std::string(e.description()));
  }
  // `root` and the nodes below it belong to `parsed`, which must live until the last Read function
  // is done.
  const toml::table& root = parsed.table();
  model::Rules rules{};
  // The chain stops at the first function that fails, and the partly filled `rules` are then left
  // behind.
  if (ReadTop(r, root, rules) && ReadCrystalRate(r, root, rules) && ReadTax(r, root, rules) &&
      ReadPendants(r, root, rules))
    return {std::move(rules), {}};
  return Refused(r.Error());
}

std::string Write(const model::Rules& rules) {
  std::string out =
      "# The game's numbers for Мерцалин 4: the rules in force, as `mertsalin-prices\n"
      "# --print-rules` writes them. rules/game.toml in the calculator's sources says\n"
      "# what each number is; change what a patch of the game changed, and give the\n"
      "# rules a name and date of their own.\n\n";
  // The single values must come before the first [table] header, because TOML assigns a key to the
  // header last seen above it.
  out += "name = " + Quoted(rules.Name) + '\n';
  // Written without quotes, so that it parses as a date, which ReadTop insists on.
  out += "date = " + rules.Date + '\n';
  const auto quotient = [](const model::Quotient& q) {
    return "{ numerator = " + Num(q.Numerator) + ", denominator = " + Num(q.Denominator) + " }";
  };
  out += "resale_step = " + quotient(rules.ResaleStep) + '\n';
  out += "shop_share = " + quotient(rules.ShopShare) + '\n';
  out += "guild_farm_group = " + Num(rules.GuildFarmGroup) + "\n\n";
  out += "[crystal_rate]\nfarm_groups = [";
  for (std::size_t i = 0; i < rules.ZKTable.size(); ++i) out += (i ? ", " : "") + Num(rules.ZKTable[i]);
  out += "]\ndivisor = " + Num(rules.ZKDivisor) + "\nfactor = " + Double(rules.CrystRateFactor) +
         "\nlowest_priced_group = " + Num(rules.LowestPricedGroup) + '\n';
  // The law in force is written first. Reading goes by key name, so this order does not affect the
  // result.
  for (std::size_t law : {1u, 0u}) {
    out += "\n[tax." + std::string(kLaws[law]) + "]\n";
    for (std::size_t guild = 0; guild < kGuilds.size(); ++guild) {
      out += std::string(kGuilds[guild]) + " = [\n";
      for (const model::TaxRule& cell : rules.Tax[law][guild])
        out += "  { rate = " + Double(cell.Rate) + ", caption = " + Quoted(cell.Caption) + " },\n";
      out += "]\n";
    }
  }
  // Written in catalogue order, which reading keeps, so the pendants' indexes survive a round trip
  // through the file.
  for (const model::TPendStats& p : rules.Pendants)
    out += "\n[[pendant]]\nname = " + Quoted(p.PendName) + "\nBasicPrice = " + Num(p.BasicPrice) +
           "\nOverPrice = " + Num(p.OverPrice) + "\nLastLevel = " + Num(p.LastLevel) +
           "\nOverlevel = " + Num(p.Overlevel) + '\n';
  return out;
}

}  // namespace rules
