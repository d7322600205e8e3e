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
// `f` asks for that; a span may end at the largest 64-bit value.
template <class F>
void EachValue(const std::vector<Span>& spans, F&& f) {
  for (const auto& span : spans) {
    if (span.hi < span.lo) continue;  // never from the parser, but must not wrap around
    for (std::int64_t v = span.lo;; ++v) {
      if constexpr (std::is_invocable_v<F, std::int64_t, bool>)
        f(v, span.named);
      else
        f(v);
      if (v == span.hi) break;
    }
  }
}

// Like EachValue, but a selection that was not given is visited once, empty.
template <class F>
void EachOptional(const std::vector<Span>& spans, F&& f) {
  if (spans.empty()) {
    f(std::optional<std::int64_t>());
    return;
  }
  EachValue(spans, [&](std::int64_t v) { f(std::optional<std::int64_t>(v)); });
}

}  // namespace

void ForEachRow(const Options& o, const std::function<void(const PriceRow&)>& emit) {
  const auto pendants = Resolve(o.pendant, 0, model::PendantCount() - 1);
  const auto resales = Resolve(o.resales, 0, model::kMaxReSellCount);
  const auto charLevels = Resolve(o.charLevel, model::kMinCharLevel, model::kMaxCharLevel);
  const auto rates = o.rate.spans;
  const auto guilds = Resolve(o.guild, 0, 2);
  const auto bags = Resolve(o.bag, 0, 2);
  const auto laws = Resolve(o.law, 0, 1);
  const auto currencies = Resolve(o.currency, 0, 1);
  const auto prices = o.price.spans;

  RowInputs in;
  EachValue(pendants, [&](std::int64_t p) {
    in.pendant = static_cast<std::int32_t>(p);
    const std::int64_t top = model::PendStats[static_cast<std::size_t>(p)].Overlevel;
    EachValue(Resolve(o.level, 1, top), [&](std::int64_t level) {
      if (level > top) return;
      in.level = static_cast<std::int32_t>(level);
      EachValue(resales, [&](std::int64_t r) {
        in.resales = static_cast<std::int32_t>(r);
        EachValue(charLevels, [&](std::int64_t c) {
          in.charLevel = static_cast<std::int32_t>(c);
          const bool guildAllowed = model::GuildsOpen(model::FarmGroupFor(in.charLevel));
          EachOptional(rates, [&](std::optional<std::int64_t> rate) {
            in.rate = rate;
            EachValue(guilds, [&](std::int64_t g) {
              if (g != 0 && !guildAllowed) return;
              in.guild = static_cast<std::uint8_t>(g);
              EachValue(bags, [&](std::int64_t b) {
                in.bag = static_cast<std::uint8_t>(b);
                EachValue(laws, [&](std::int64_t law) {
                  in.law = law != 0;
                  EachValue(currencies, [&](std::int64_t cur, bool named) {
                    // Without a gold price gold sells in crystals, which
                    // `all` has already covered.
                    if (cur == 1 && !named && !model::HasGoldPrice(in.level)) return;
                    in.currency = static_cast<std::uint8_t>(cur);
                    EachOptional(prices, [&](std::optional<std::int64_t> price) {
                      in.price = price;
                      emit(EvaluateRow(in));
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

}  // namespace prices
