#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "cases.h"
#include "model/extended.h"
#include "model/numbers.h"

namespace extdiff {

template <class E>
E FromBits(Bits x) {
  if constexpr (std::is_same_v<E, model::SoftExtended>) {
    return model::detail::SoftExtendedAccess::FromBits(x.se, x.m);
  } else {
    E v{};
    unsigned char bytes[sizeof(E)] = {};
    std::memcpy(bytes, &x.m, 8);
    std::memcpy(bytes + 8, &x.se, 2);
    std::memcpy(&v, bytes, sizeof v);
    return v;
  }
}

template <class E>
Bits ToBits(E v) {
  if constexpr (std::is_same_v<E, model::SoftExtended>) {
    using Access = model::detail::SoftExtendedAccess;
    return {Access::SignExp(v), Access::Significand(v)};
  } else {
    unsigned char bytes[sizeof(E)];
    std::memcpy(bytes, &v, sizeof v);
    Bits x;
    std::memcpy(&x.m, bytes, 8);
    std::memcpy(&x.se, bytes + 8, 2);
    return x;
  }
}

// Whether E can evaluate the operation: Ceil64 is the model's own, composed of
// Round, the conversion from int64 and a comparison, so it runs in the model's
// Extended only.
template <class E>
constexpr bool Evaluates(Op op) {
  return op != Op::Ceil || std::is_same_v<E, model::Extended>;
}

// The result of one case in E, as bits: an extended result as it is stored, a
// comparison as 0 or 1, a double by its bits, a whole number by its two's
// complement.
template <class E>
Bits Evaluate(const Case& c) {
  const E a = FromBits<E>(c.a), b = FromBits<E>(c.b);
  const auto word = [](std::int64_t v) { return Bits{0, static_cast<std::uint64_t>(v)}; };
  switch (c.op) {
    case Op::Add:
      return ToBits<E>(a + b);
    case Op::Sub:
      return ToBits<E>(a - b);
    case Op::Mul:
      return ToBits<E>(a * b);
    case Op::Div:
      return ToBits<E>(a / b);
    case Op::Less:
      return {0, static_cast<std::uint64_t>(a < b)};
    case Op::Equal:
      return {0, static_cast<std::uint64_t>(a == b)};
    case Op::FromInt64:
      return ToBits<E>(static_cast<E>(static_cast<std::int64_t>(c.a.m)));
    case Op::FromDouble:
      return ToBits<E>(static_cast<E>(std::bit_cast<double>(c.a.m)));
    case Op::ToDouble:
      return {0, std::bit_cast<std::uint64_t>(static_cast<double>(a))};
    case Op::Round:
      return word(model::RoundToInt64(a));
    case Op::Trunc:
      return word(model::TruncToInt64(a));
    case Op::Ceil:
      if constexpr (std::is_same_v<E, model::Extended>) return word(model::Ceil64(a));
      break;
  }
  return {};
}

}  // namespace extdiff
