// The whole mertsalin-prices run (options, selection, rows, writer) on an
// argument vector decoded from the input: arguments are separated by NUL.
//
// Property: either exit status 0, nothing on standard error and a well-formed
// CSV (plain or the spreadsheet's), table or JSON, of the columns --columns
// names, whose number of rows is what the selection names, counted here by
// multiplying out the options; or status 2, exactly one line of safe
// UTF-8 on standard error (two for a name that is no pendant's, the second
// naming the pendants it may have meant) and nothing on standard output.
// Selections of more than kMaxRows rows are legal but only slow, so they are
// left out, and so are inputs that name a rules file to read. --print-rules
// writes the rules in force; --explain, for the one row it allows, every
// figure's heading over its steps.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "check.h"
#include "cli.h"
#include "display/explain.h"
#include "help.h"
#include "model/catalogue.h"
#include "model/entry.h"
#include "model/farm_group.h"
#include "options.h"
#include "out_buffer.h"
#include "parse.h"
#include "records.h"
#include "rules/reader.h"
#include "safe_line.h"

namespace {

constexpr std::uint64_t kMaxRows = 64;
constexpr std::uint64_t kMany = std::uint64_t{1} << 40;  // "more than we would run"

std::uint64_t Mul(std::uint64_t a, std::uint64_t b) {
  if (a == 0 || b == 0) return 0;
  return a > kMany / b ? kMany : a * b;
}
std::uint64_t Add(std::uint64_t a, std::uint64_t b) { return std::min(kMany, a + b); }

// How many values the spans hold inside lo..hi, repeats counted.
std::uint64_t CountIn(const prices::Selection& s, std::int64_t lo, std::int64_t hi) {
  const auto width = [](std::int64_t a, std::int64_t b) -> std::uint64_t {
    if (a > b) return 0;
    const std::uint64_t d = static_cast<std::uint64_t>(b) - static_cast<std::uint64_t>(a);
    return d >= kMany ? kMany : d + 1;
  };
  if (s.all) return width(lo, hi);
  std::uint64_t n = 0;
  for (const auto& span : s.spans) n = Add(n, width(std::max(span.lo, lo), std::min(span.hi, hi)));
  return n;
}

// Values of a selection that was not given count once (the default).
std::uint64_t CountOrOne(const prices::Selection& s) {
  if (!s.Given()) return 1;
  return CountIn(s, INT64_MIN, INT64_MAX);
}

// The rows the options select, worked out apart from the program's loops.
std::uint64_t ExpectedRows(const prices::Options& o) {
  const std::uint64_t resales = CountIn(o.resales, 0, model::kMaxReSellCount);
  const std::uint64_t rates = CountOrOne(o.rate);
  const std::uint64_t bags = CountIn(o.bag, 0, 2);
  const std::uint64_t laws = CountIn(o.law, 0, 1);
  // The parser lets only one of the two be given.
  const std::uint64_t prices = Mul(CountOrOne(o.price), CountOrOne(o.income));
  // Guilds other than none exist only from the guild farmer group on.
  std::uint64_t sellers = 0;
  for (std::int32_t c = model::kMinCharLevel; c <= model::kMaxCharLevel; ++c) {
    const std::uint64_t times = CountIn(o.charLevel, c, c);
    if (times == 0) continue;
    const bool guilds = model::GuildsOpen(model::FarmGroupFor(c));
    const std::uint64_t g = guilds ? CountIn(o.guild, 0, 2) : CountIn(o.guild, 0, 0);
    sellers = Add(sellers, Mul(times, Mul(rates, g)));
  }
  // Level 1 has no gold price: `all` gives only crystals there.
  const std::uint64_t currencies = CountIn(o.currency, 0, 1);
  const std::uint64_t currenciesAtOne = o.currency.all ? 1 : currencies;
  const std::uint64_t perLevel = Mul(Mul(Mul(resales, sellers), Mul(bags, laws)), prices);

  std::uint64_t rows = 0;
  for (std::int32_t p = 0; p < model::PendantCount(); ++p) {
    const std::uint64_t times = CountIn(o.pendant, p, p);
    if (times == 0) continue;
    const std::int64_t top = model::PendStats[static_cast<std::size_t>(p)].Overlevel;
    const std::uint64_t atOne = CountIn(o.level, 1, 1);
    const std::uint64_t above = top > 1 ? CountIn(o.level, 2, top) : 0;
    const std::uint64_t levels = Add(Mul(atOne, currenciesAtOne), Mul(above, currencies));
    rows = Add(rows, Mul(times, Mul(levels, perLevel)));
  }
  return rows;
}

std::vector<std::string_view> Lines(std::string_view text) {
  FUZZ_CHECK(text.ends_with('\n'));
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t nl; (nl = text.find('\n', start)) != text.npos; start = nl + 1)
    lines.push_back(text.substr(start, nl - start));
  return lines;
}

bool IsInteger(std::string_view field) {
  std::int64_t v;
  const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), v);
  return ec == std::errc() && end == field.data() + field.size();
}

bool IsDecimal(std::string_view field) {
  double v;
  const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), v);
  return ec == std::errc() && end == field.data() + field.size();
}

// The catalogue's names hold no comma or quote, so a field never needs quotes.
std::vector<std::string_view> Split(std::string_view line, char sep) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (std::size_t at; (at = line.find(sep, start)) != line.npos; start = at + 1)
    fields.push_back(line.substr(start, at - start));
  fields.push_back(line.substr(start));
  return fields;
}

bool IsName(std::string_view text) {
  return std::any_of(model::PendStats.begin(), model::PendStats.end(),
                     [&](const auto& p) { return p.PendName == text; });
}

std::size_t CheckCsv(std::string_view out, std::span<const std::string_view> keys) {
  const auto lines = Lines(out);
  FUZZ_CHECK(!lines.empty());
  const auto header = Split(lines[0], ',');
  FUZZ_CHECK(std::equal(header.begin(), header.end(), keys.begin(), keys.end()));
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const auto fields = Split(lines[i], ',');
    FUZZ_CHECK(fields.size() == keys.size());
    for (std::size_t k = 0; k < keys.size(); ++k) {
      if (keys[k] == "name")
        FUZZ_CHECK(IsName(fields[k]));
      else if (keys[k] == "tax_percent")
        FUZZ_CHECK(IsDecimal(fields[k]));
      else
        FUZZ_CHECK(IsInteger(fields[k]));
    }
  }
  return lines.size() - 1;
}

// The spreadsheet's CSV: a byte order mark, then the plain CSV's records with
// semicolons between the fields, a decimal comma and CR LF after each line.
std::size_t CheckSpreadsheet(std::string_view out, std::span<const std::string_view> keys) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  FUZZ_CHECK(out.starts_with(kMark));
  out.remove_prefix(kMark.size());
  const auto lines = Lines(out);
  FUZZ_CHECK(!lines.empty());
  for (const auto line : lines) FUZZ_CHECK(line.ends_with('\r'));
  const auto header = Split(lines[0].substr(0, lines[0].size() - 1), ';');
  FUZZ_CHECK(std::equal(header.begin(), header.end(), keys.begin(), keys.end()));
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const auto fields = Split(lines[i].substr(0, lines[i].size() - 1), ';');
    FUZZ_CHECK(fields.size() == keys.size());
    for (std::size_t k = 0; k < keys.size(); ++k) {
      if (keys[k] == "name") {
        FUZZ_CHECK(IsName(fields[k]));
      } else if (keys[k] == "tax_percent") {
        std::string plain(fields[k]);
        FUZZ_CHECK(plain.find('.') == std::string::npos);
        std::replace(plain.begin(), plain.end(), ',', '.');
        FUZZ_CHECK(IsDecimal(plain));
      } else {
        FUZZ_CHECK(IsInteger(fields[k]));
      }
    }
  }
  return lines.size() - 1;
}

std::size_t Chars(std::string_view line) {
  return static_cast<std::size_t>(std::count_if(
      line.begin(), line.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Columns line up: the last column holds numbers, right-aligned, so every line
// is as wide as the header; the header names the keys.
std::size_t CheckTable(std::string_view out, std::span<const std::string_view> keys) {
  const auto lines = Lines(out);
  FUZZ_CHECK(!lines.empty());
  std::vector<std::string_view> header;
  for (const auto word : Split(lines[0], ' '))
    if (!word.empty()) header.push_back(word);
  FUZZ_CHECK(std::equal(header.begin(), header.end(), keys.begin(), keys.end()));
  for (const auto line : lines) {
    FUZZ_CHECK(Chars(line) == Chars(lines[0]));
    FUZZ_CHECK(!line.ends_with(' '));
  }
  return lines.size() - 1;
}

// The JSON the program writes: an array of flat objects, one a line, with the
// keys in order and numbers or strings as values.
class JsonCheck {
 public:
  JsonCheck(std::string_view text, std::span<const std::string_view> keys) : t_(text), keys_(keys) {}

  std::size_t Records() {
    Expect('[');
    Expect('\n');
    std::size_t n = 0;
    while (Peek() == '{') {
      Object();
      ++n;
      if (Peek() == ',') {
        Expect(',');
        Expect('\n');
        FUZZ_CHECK(Peek() == '{');
      } else {
        Expect('\n');
      }
    }
    Expect(']');
    Expect('\n');
    FUZZ_CHECK(at_ == t_.size());
    return n;
  }

 private:
  char Peek() const { return at_ < t_.size() ? t_[at_] : '\0'; }
  void Expect(char c) {
    FUZZ_CHECK(Peek() == c);
    ++at_;
  }
  std::string String() {
    Expect('"');
    std::string s;
    while (Peek() != '"') {
      FUZZ_CHECK(at_ < t_.size());
      FUZZ_CHECK(static_cast<unsigned char>(Peek()) >= 0x20);
      if (Peek() == '\\') ++at_;
      s += t_[at_++];
    }
    Expect('"');
    return s;
  }
  void Number() {
    const std::size_t start = at_;
    while (at_ < t_.size() && std::string_view("-0123456789.e+").find(t_[at_]) != std::string_view::npos)
      ++at_;
    FUZZ_CHECK(IsDecimal(t_.substr(start, at_ - start)));
  }
  void Object() {
    Expect('{');
    for (std::size_t k = 0; k < keys_.size(); ++k) {
      if (k > 0) Expect(',');
      FUZZ_CHECK(String() == keys_[k]);
      Expect(':');
      if (Peek() == '"')
        FUZZ_CHECK(IsName(String()));
      else
        Number();
    }
    Expect('}');
  }

  std::string_view t_;
  std::span<const std::string_view> keys_;
  std::size_t at_ = 0;
};

// --explain: the figures' headings in their order, each over its steps,
// indented, then shop or market's heading over its own.
void CheckExplanation(std::string_view out) {
  const auto lines = Lines(out);
  std::size_t heading = 0;
  bool steps = true;
  for (const auto line : lines) {
    FUZZ_CHECK(prices_test::IsSafeLine(line));
    if (line.starts_with("  ")) {
      FUZZ_CHECK(heading > 0 && line.size() > 2 && line[2] != ' ');
      steps = true;
      continue;
    }
    FUZZ_CHECK(steps);  // no heading without steps
    steps = false;
    if (heading < std::size(display::kFigures))
      FUZZ_CHECK(line == std::string(display::FigureName(display::kFigures[heading])) + ":");
    ++heading;
  }
  FUZZ_CHECK(steps);
  FUZZ_CHECK(heading == std::size(display::kFigures) + 1);
}

std::size_t CheckRecords(prices::Format format, std::string_view out,
                         std::span<const std::string_view> keys) {
  switch (format) {
    case prices::Format::Csv:
      return CheckCsv(out, keys);
    case prices::Format::Table:
      return CheckTable(out, keys);
    case prices::Format::Json:
      return JsonCheck(out, keys).Records();
    case prices::Format::Spreadsheet:
      return CheckSpreadsheet(out, keys);
  }
  return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> args;
  if (!bytes.empty()) args = Split(bytes, '\0');

  // A file that --rules names is read from the disk, where the input could
  // name anything; rules files have their own target (fuzz_rules).
  if (prices::RulesFileOf(args)) return -1;

  std::string parseError;
  const auto options = prices::ParseArguments(args, parseError);
  const bool rows = options && !options->help && !options->version && !options->printRules && !options->list;
  std::uint64_t expected = 0;
  if (rows) {
    expected = ExpectedRows(*options);
    if (expected > kMaxRows) return -1;  // legal, only long
  }

  prices::OutBuffer out;
  std::string error;
  const int status = prices::RunPrices(args, out, error);
  const std::string& text = out.Text();

  if (!options) {
    FUZZ_CHECK(status == 2);
    FUZZ_CHECK(text.empty());
    const auto lines = Lines(error);
    FUZZ_CHECK(lines.size() == 1 ||
               (lines.size() == 2 && lines[0].find(" is no pendant's ") != std::string_view::npos));
    for (const auto line : lines) {
      FUZZ_CHECK(line.starts_with("mertsalin-prices: "));
      FUZZ_CHECK(prices_test::IsSafeLine(line));
    }
    FUZZ_CHECK(lines[0].find("; allowed: ") != std::string_view::npos);
    return 0;
  }
  FUZZ_CHECK(status == 0);
  FUZZ_CHECK(error.empty());
  if (options->help) {
    FUZZ_CHECK(text == prices::UsageText());
  } else if (options->version) {
    FUZZ_CHECK(text.starts_with("mertsalin-prices ") && Lines(text).size() == 1);
  } else if (options->printRules) {
    FUZZ_CHECK(text == rules::Write(model::GameRules()));
  } else if (options->list) {
    FUZZ_CHECK(CheckRecords(options->format, text, prices::kPendantKeys) ==
               static_cast<std::size_t>(model::PendantCount()));
  } else if (options->explain) {
    FUZZ_CHECK(expected == 1);  // the parser refuses any other count
    CheckExplanation(text);
  } else {
    // The columns that --columns names, in its order, else all of them.
    const auto all = prices::PriceKeys({.market = options->market, .income = options->income.Given()});
    const std::span<const std::string_view> keys =
        options->columns.empty() ? std::span<const std::string_view>(all) : options->columns;
    FUZZ_CHECK(CheckRecords(options->format, text, keys) == expected);
  }
  return 0;
}
