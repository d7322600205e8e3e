#include "rows.h"

#include <optional>
#include <type_traits>
#include <vector>

#include "model/catalogue.h"
#include "model/entry.h"
#include "model/farm_group.h"
#include "model/prices.h"

namespace prices {

namespace {

// The spans of a selection with `all` replaced by the domain lo..hi.
std::vector<Span> Resolve(const Selection& s, std::int64_t lo, std::int64_t hi) {
  if (s.all) return {{lo, hi, false}};
  return s.spans;
}

// Visits every value of the spans, with whether it was named on its own when
// `f` asks for that, until `f` returns false; a span may end at the largest
// 64-bit value. False when `f` stopped it.
template <class F>
bool EachValue(const std::vector<Span>& spans, F&& f) {
  for (const auto& span : spans) {
    if (span.hi < span.lo) continue;  // never from the parser, but must not wrap around
    for (std::int64_t v = span.lo;; ++v) {
      bool more;
      if constexpr (std::is_invocable_v<F, std::int64_t, bool>)
        more = f(v, span.named);
      else
        more = f(v);
      if (!more) return false;
      if (v == span.hi) break;
    }
  }
  return true;
}

// Like EachValue, but a selection that was not given is visited once, empty.
template <class F>
bool EachOptional(const std::vector<Span>& spans, F&& f) {
  if (spans.empty()) return f(std::optional<std::int64_t>());
  return EachValue(spans, [&](std::int64_t v) { return f(std::optional<std::int64_t>(v)); });
}

}  // namespace

bool ForEachInput(const Options& o, const std::function<bool(const RowInputs&)>& visit) {
  const auto pendants = Resolve(o.pendant, 0, model::PendantCount() - 1);
  const auto resales = Resolve(o.resales, 0, model::kMaxReSellCount);
  const auto charLevels = Resolve(o.charLevel, model::kMinCharLevel, model::kMaxCharLevel);
  const auto rates = o.rate.spans;
  const auto guilds = Resolve(o.guild, 0, 2);
  const auto bags = Resolve(o.bag, 0, 2);
  const auto laws = Resolve(o.law, 0, 1);
  const auto currencies = Resolve(o.currency, 0, 1);
  const auto prices = o.price.spans;
  const auto incomes = o.income.spans;

  RowInputs in;
  return EachValue(pendants, [&](std::int64_t p) {
    in.pendant = static_cast<std::int32_t>(p);
    const std::int64_t top = model::PendStats[static_cast<std::size_t>(p)].Overlevel;
    return EachValue(Resolve(o.level, 1, top), [&](std::int64_t level) {
      if (level > top) return true;
      in.level = static_cast<std::int32_t>(level);
      return EachValue(resales, [&](std::int64_t r) {
        in.resales = static_cast<std::int32_t>(r);
        return EachValue(charLevels, [&](std::int64_t c) {
          in.charLevel = static_cast<std::int32_t>(c);
          const bool guildAllowed = model::GuildsOpen(model::FarmGroupFor(in.charLevel));
          return EachOptional(rates, [&](std::optional<std::int64_t> rate) {
            in.rate = rate;
            return EachValue(guilds, [&](std::int64_t g) {
              if (g != 0 && !guildAllowed) return true;
              in.guild = static_cast<std::uint8_t>(g);
              return EachValue(bags, [&](std::int64_t b) {
                in.bag = static_cast<std::uint8_t>(b);
                return EachValue(laws, [&](std::int64_t law) {
                  in.law = law != 0;
                  return EachValue(currencies, [&](std::int64_t cur, bool named) {
                    // Without a gold price gold sells in crystals, which
                    // `all` has already covered.
                    if (cur == 1 && !named && !model::HasGoldPrice(in.level)) return true;
                    in.currency = static_cast<std::uint8_t>(cur);
                    // The parser lets only one of the two be given: the other
                    // is visited once, empty.
                    return EachOptional(prices, [&](std::optional<std::int64_t> price) {
                      in.price = price;
                      return EachOptional(incomes, [&](std::optional<std::int64_t> income) {
                        in.income = income;
                        return visit(in);
                      });
                    });
                  });
                });
              });
            });
          });
        });
      });
    });
  });
}

void ForEachRow(const Options& o, const std::function<void(const PriceRow&)>& emit) {
  ForEachInput(o, [&](const RowInputs& in) {
    emit(EvaluateRow(in));
    return true;
  });
}

}  // namespace prices
