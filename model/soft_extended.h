#pragma once

#include <bit>
#include <compare>
#include <cstdint>
#include <type_traits>

namespace model {

namespace detail {

// 128 bits: hi the kept significand, lo the bits below it (rounding bits).
struct Wide {
  std::uint64_t hi, lo;
};

// The two wide integer steps, portable, and through the compiler's 128-bit
// integers where it has them. Only compilers without such integers (MSVC) run
// the portable ones, so the tests hold them against the compiler's; hence free
// functions and not members.
constexpr Wide MulWidePortable(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t a0 = a & 0xFFFFFFFF, a1 = a >> 32, b0 = b & 0xFFFFFFFF, b1 = b >> 32;
  const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  const std::uint64_t mid = (p00 >> 32) + (p01 & 0xFFFFFFFF) + (p10 & 0xFFFFFFFF);
  return {p11 + (p01 >> 32) + (p10 >> 32) + (mid >> 32), (mid << 32) | (p00 & 0xFFFFFFFF)};
}
// (n.hi · 2^64 + n.lo) / d for d with its top bit set and n.hi < d: the
// quotient in hi, the remainder in lo (long division in 32-bit digits).
constexpr Wide DivWidePortable(Wide n, std::uint64_t d) {
  constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
  const std::uint64_t d1 = d >> 32, d0 = d & 0xFFFFFFFF;
  const std::uint64_t n1 = n.lo >> 32, n0 = n.lo & 0xFFFFFFFF;
  std::uint64_t q1 = n.hi / d1, rest = n.hi - q1 * d1;
  while (q1 >= kBase || q1 * d0 > kBase * rest + n1) {
    --q1;
    rest += d1;
    if (rest >= kBase) break;
  }
  const std::uint64_t mid = n.hi * kBase + n1 - q1 * d;
  std::uint64_t q0 = mid / d1;
  rest = mid - q0 * d1;
  while (q0 >= kBase || q0 * d0 > kBase * rest + n0) {
    --q0;
    rest += d1;
    if (rest >= kBase) break;
  }
  return {q1 * kBase + q0, mid * kBase + n0 - q0 * d};
}
constexpr Wide MulWide(std::uint64_t a, std::uint64_t b) {
#if defined(__SIZEOF_INT128__)
  __extension__ using U128 = unsigned __int128;
  const U128 p = static_cast<U128>(a) * b;
  return {static_cast<std::uint64_t>(p >> 64), static_cast<std::uint64_t>(p)};
#else
  return MulWidePortable(a, b);
#endif
}
constexpr Wide DivWide(Wide n, std::uint64_t d) {
#if defined(__SIZEOF_INT128__)
  __extension__ using U128 = unsigned __int128;
  const U128 v = (static_cast<U128>(n.hi) << 64) | n.lo;
  const auto q = static_cast<std::uint64_t>(v / d);
  return {q, n.lo - q * d};
#else
  return DivWidePortable(n, d);
#endif
}

// The one way to a SoftExtended's stored bits, defined below the class: the
// model's decimal constants are written as bits, and the tests that hold the
// type against the x87 set and read operands bit for bit.
struct SoftExtendedAccess;

}  // namespace detail

// The x87 80-bit extended format worked in integer arithmetic, for compilers
// whose own widest floating type is something else (a double with MSVC and on
// macOS arm64, a 128-bit quad on AArch64 Linux). Every operation gives the bits
// that the x87 gives at 64-bit precision, rounding to nearest with ties to even,
// with its exceptions masked: denormal results, infinities on overflow, its
// default NaN on an invalid operation and its rules for passing NaNs on. The
// differential tests hold it against the processor operation by operation.
//
// A value is kept as the x87 keeps it in memory: sign and 15-bit exponent
// (biased by 16383) in one word, the 64-bit significand with its explicit
// integer bit in the other. Only canonical encodings are ever produced; the
// unnormals that the x87 rejects are rejected here too, in arithmetic (the
// default NaN) and in comparisons (unordered, as a NaN is). The pseudo-denormals
// that it accepts are read as it reads them.
class SoftExtended {
 public:
  constexpr SoftExtended() = default;

  // Whole numbers and doubles convert exactly, as they do into the x87.
  template <class Int>
  requires(std::is_integral_v<Int> && !std::is_same_v<Int, bool>) constexpr SoftExtended(
      Int v) {  // NOLINT: implicit, like the built-in type
    if constexpr (std::is_signed_v<Int>) {
      const bool negative = v < 0;
      const auto wide = static_cast<std::uint64_t>(static_cast<std::int64_t>(v));
      *this = FromMagnitude(negative, negative ? 0 - wide : wide);
    } else {
      *this = FromMagnitude(false, static_cast<std::uint64_t>(v));
    }
  }
  constexpr SoftExtended(double v) { *this = FromDouble(v); }  // NOLINT: implicit
  // A wider platform type would be narrowed on the way in, which is exactly the
  // fault this type exists to avoid; a float would come in by way of a double.
  template <class Float>
  requires(std::is_floating_point_v<Float> && !std::is_same_v<Float, double>) SoftExtended(Float)
  = delete;

  // Nearest double, ties to even; overflow gives an infinity, underflow a
  // denormal or zero (what storing to a double does).
  explicit constexpr operator double() const;

  // To a signed 64-bit whole number, to nearest with ties to even or toward
  // zero. A NaN, an infinity or a result outside the range gives the x87's
  // "integer indefinite", the most negative value.
  constexpr std::int64_t RoundToInt64() const { return ToInt64(true); }
  constexpr std::int64_t TruncToInt64() const { return ToInt64(false); }

  friend constexpr SoftExtended operator+(SoftExtended a, SoftExtended b) { return Sum(a, b, false); }
  friend constexpr SoftExtended operator-(SoftExtended a, SoftExtended b) { return Sum(a, b, true); }
  friend constexpr SoftExtended operator*(SoftExtended a, SoftExtended b) { return Product(a, b); }
  friend constexpr SoftExtended operator/(SoftExtended a, SoftExtended b) { return Quotient(a, b); }
  friend constexpr SoftExtended operator-(SoftExtended a) {
    return FromBits(static_cast<std::uint16_t>(a.se_ ^ kSignBit), a.m_);
  }
  SoftExtended& operator+=(SoftExtended b) { return *this = *this + b; }
  SoftExtended& operator-=(SoftExtended b) { return *this = *this - b; }
  SoftExtended& operator*=(SoftExtended b) { return *this = *this * b; }
  SoftExtended& operator/=(SoftExtended b) { return *this = *this / b; }

  // The x87 compares a NaN or an encoding it rejects with anything as
  // unordered: every ordered comparison and equality false, != true. The two
  // zeros are equal.
  friend constexpr std::partial_ordering operator<=>(SoftExtended a, SoftExtended b) { return Order(a, b); }
  friend constexpr bool operator==(SoftExtended a, SoftExtended b) {
    if (a.IsUnordered() || b.IsUnordered()) return false;
    if (a.IsZero() && b.IsZero()) return true;
    return a.m_ == b.m_ && a.Negative() == b.Negative() && a.ScaleField() == b.ScaleField();
  }

 private:
  friend struct detail::SoftExtendedAccess;
  using Wide = detail::Wide;

  static constexpr std::uint16_t kSignBit = 0x8000;
  static constexpr std::int32_t kBias = 16383;
  static constexpr std::int32_t kMaxField = 0x7FFF;
  static constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;
  static constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;

  // The double format, for the conversions both ways.
  static constexpr int kDoubleFractionBits = 52;
  static constexpr std::int32_t kDoubleExponentBias = 1023;
  static constexpr std::int32_t kDoubleMaxField = 0x7FF;
  static constexpr std::uint64_t kDoubleSignBit = std::uint64_t{1} << 63;
  static constexpr std::uint64_t kDoubleIntegerBit = std::uint64_t{1} << kDoubleFractionBits;
  static constexpr std::uint64_t kDoubleFractionMask = kDoubleIntegerBit - 1;
  static constexpr std::uint64_t kDoubleQuietBit = kDoubleIntegerBit >> 1;
  // How far the extended significand, integer bit at the top, lies left of a
  // double's integer bit: the bits a double has no room for.
  static constexpr int kDoubleDroppedBits = 63 - kDoubleFractionBits;
  // A double denormal is its fraction times 2^-1074.
  static constexpr std::int32_t kDoubleDenormalExponent = 1 - kDoubleExponentBias - kDoubleFractionBits;

  // A finite non-zero value as sign, unbiased exponent and a significand with
  // its top bit set: (m / 2^63) · 2^e.
  struct Unpacked {
    bool negative;
    std::int32_t e;
    std::uint64_t m;
  };

  static constexpr SoftExtended FromBits(std::uint16_t signExp, std::uint64_t significand) {
    SoftExtended x;
    x.se_ = signExp;
    x.m_ = significand;
    return x;
  }

  constexpr std::int32_t Field() const { return se_ & kMaxField; }
  constexpr bool Negative() const { return (se_ & kSignBit) != 0; }
  constexpr bool IsZero() const { return Field() == 0 && m_ == 0; }
  constexpr bool IsNaN() const { return Field() == kMaxField && m_ != kTopBit && (m_ & kTopBit); }
  constexpr bool IsInf() const { return Field() == kMaxField && m_ == kTopBit; }
  // Unnormals, pseudo-infinities and pseudo-NaNs: the x87 answers them with
  // an invalid operation.
  constexpr bool IsUnsupported() const { return Field() != 0 && !(m_ & kTopBit); }
  // A NaN or an encoding the x87 rejects: the x87 compares either as
  // unordered with anything.
  constexpr bool IsUnordered() const {
    return Field() == kMaxField ? m_ != kTopBit : Field() != 0 && !(m_ & kTopBit);
  }

  static constexpr SoftExtended Zero(bool negative) { return FromBits(negative ? kSignBit : 0, 0); }
  static constexpr SoftExtended Inf(bool negative) {
    return FromBits(static_cast<std::uint16_t>((negative ? kSignBit : 0) | kMaxField), kTopBit);
  }
  // The x87's "real indefinite", answer to every invalid operation.
  static constexpr SoftExtended DefaultNaN() {
    return FromBits(static_cast<std::uint16_t>(kSignBit | kMaxField), kTopBit | kQuietBit);
  }

  constexpr Unpacked Unpack() const {
    if (Field() != 0) return {Negative(), Field() - kBias, m_};
    const int shift = std::countl_zero(m_);  // denormal: normalise it
    return {Negative(), 1 - kBias - shift, m_ << shift};
  }

  // The NaN that an operation with a NaN operand returns: the quiet one over a
  // signalling one, else the larger significand, made quiet.
  static constexpr SoftExtended PassNaN(SoftExtended a, SoftExtended b) {
    SoftExtended pick = a;
    if (a.IsNaN() && b.IsNaN()) {
      const bool aQuiet = (a.m_ & kQuietBit) != 0, bQuiet = (b.m_ & kQuietBit) != 0;
      if (aQuiet != bQuiet)
        pick = aQuiet ? a : b;
      else if (a.m_ != b.m_)
        pick = a.m_ > b.m_ ? a : b;
      else
        pick = a.Negative() ? b : a;
    } else if (b.IsNaN()) {
      pick = b;
    }
    pick.m_ |= kQuietBit;
    return pick;
  }

  static constexpr Wide ShiftRightJam(Wide w, std::uint32_t s) {
    if (s == 0) return w;
    if (s < 64) return {w.hi >> s, (w.hi << (64 - s)) | (w.lo >> s) | ((w.lo << (64 - s)) != 0)};
    if (s == 64) return {0, w.hi | (w.lo != 0)};
    if (s < 128) return {0, (w.hi >> (s - 64)) | ((w.hi << (128 - s)) != 0) | (w.lo != 0)};
    return {0, (w.hi | w.lo) != 0};
  }

  // The one rounding rule of every result, whatever its width: whether w.hi
  // goes up by one unit, given the bits below it in w.lo, whose top bit weighs
  // half a unit; to nearest, ties to even. Each caller carries the unit into
  // its own format.
  static constexpr bool RoundsUp(Wide w) { return w.lo > kTopBit || (w.lo == kTopBit && (w.hi & 1)); }

  // Rounds (w.hi + w.lo / 2^64) / 2^63 · 2^e, w.hi with its top bit set, to the
  // format, through the denormal range.
  static constexpr SoftExtended Pack(bool negative, std::int32_t e, Wide w) {
    std::int32_t field = e + kBias;
    if (field >= kMaxField) return Inf(negative);
    if (field <= 0) {
      w = ShiftRightJam(w, static_cast<std::uint32_t>(1 - field));
      field = 0;
    }
    if (RoundsUp(w)) {
      if (++w.hi == 0) {
        w.hi = kTopBit;
        if (++field >= kMaxField) return Inf(negative);
      } else if (field == 0 && (w.hi & kTopBit)) {
        field = 1;  // a denormal rounded up into the normal range
      }
    }
    return FromBits(static_cast<std::uint16_t>((negative ? kSignBit : 0) | field), w.hi);
  }

  static constexpr SoftExtended FromMagnitude(bool negative, std::uint64_t magnitude) {
    if (magnitude == 0) return Zero(false);
    const int shift = std::countl_zero(magnitude);
    return Pack(negative, 63 - shift, {magnitude << shift, 0});
  }

  static constexpr double DoubleFromFields(std::uint64_t sign, std::int32_t field, std::uint64_t fraction) {
    return std::bit_cast<double>(sign | (static_cast<std::uint64_t>(field) << kDoubleFractionBits) |
                                 fraction);
  }

  static constexpr SoftExtended FromDouble(double v) {
    const auto bits = std::bit_cast<std::uint64_t>(v);
    const bool negative = (bits & kDoubleSignBit) != 0;
    const auto field = static_cast<std::int32_t>((bits >> kDoubleFractionBits) & kDoubleMaxField);
    const std::uint64_t fraction = bits & kDoubleFractionMask;
    const std::uint16_t sign = negative ? kSignBit : 0;
    if (field == kDoubleMaxField) {
      if (fraction == 0) return Inf(negative);
      return FromBits(static_cast<std::uint16_t>(sign | kMaxField),
                      kTopBit | kQuietBit | (fraction << kDoubleDroppedBits));
    }
    if (field == 0) {
      if (fraction == 0) return Zero(negative);
      const int shift = std::countl_zero(fraction);
      return Pack(negative, 63 - shift + kDoubleDenormalExponent, {fraction << shift, 0});
    }
    return Pack(negative, field - kDoubleExponentBias, {kTopBit | (fraction << kDoubleDroppedBits), 0});
  }

  constexpr std::int64_t ToInt64(bool nearest) const {
    constexpr auto kIndefinite = static_cast<std::int64_t>(kTopBit);
    if (IsNaN() || IsInf() || IsUnsupported()) return kIndefinite;
    if (IsZero()) return 0;
    const Unpacked u = Unpack();
    if (u.e >= 63) return kIndefinite;  // -2^63 itself is the same bits
    std::uint64_t whole = 0, fraction = u.m;
    if (u.e >= 0) {
      whole = u.m >> (63 - u.e);
      fraction = u.m << (u.e + 1);
    } else if (u.e < -1) {
      fraction = 1;  // below one half: only sticky
    }
    if (nearest && RoundsUp({whole, fraction})) ++whole;
    if (whole == kTopBit) return u.negative ? static_cast<std::int64_t>(whole) : kIndefinite;
    return u.negative ? -static_cast<std::int64_t>(whole) : static_cast<std::int64_t>(whole);
  }

  static constexpr SoftExtended Sum(SoftExtended a, SoftExtended b, bool subtract) {
    if (a.IsNaN() || b.IsNaN()) return PassNaN(a, b);  // a NaN keeps its sign
    if (subtract) b = -b;
    if (a.IsUnsupported() || b.IsUnsupported()) return DefaultNaN();
    if (a.IsInf() || b.IsInf()) {
      if (a.IsInf() && b.IsInf() && a.Negative() != b.Negative()) return DefaultNaN();
      return a.IsInf() ? a : b;
    }
    if (a.IsZero() && b.IsZero()) return Zero(a.Negative() && b.Negative());
    if (a.IsZero()) return b;
    if (b.IsZero()) return a;

    Unpacked x = a.Unpack(), y = b.Unpack();
    if (x.e < y.e || (x.e == y.e && x.m < y.m)) {
      const Unpacked t = x;
      x = y;
      y = t;
    }
    const Wide small = ShiftRightJam({y.m, 0}, static_cast<std::uint32_t>(x.e - y.e));
    if (x.negative == y.negative) {
      Wide w{x.m + small.hi, small.lo};
      if (w.hi < x.m)  // carry out: one more bit above
        return Pack(x.negative, x.e + 1, {(w.hi >> 1) | kTopBit, (w.hi << 63) | (w.lo >> 1) | (w.lo & 1)});
      return Pack(x.negative, x.e, w);
    }
    // |x| >= |y|. The difference loses at most one leading bit unless the
    // exponents are at most one apart, and then no bit of y was shifted out.
    Wide w{x.m - small.hi - (small.lo != 0), 0 - small.lo};
    if (w.hi == 0 && w.lo == 0) return Zero(false);
    const int shift = w.hi != 0 ? std::countl_zero(w.hi) : 64 + std::countl_zero(w.lo);
    if (shift >= 64)
      w = {w.lo << (shift - 64), 0};
    else if (shift > 0)
      w = {(w.hi << shift) | (w.lo >> (64 - shift)), w.lo << shift};
    return Pack(x.negative, x.e - shift, w);
  }

  static constexpr SoftExtended Product(SoftExtended a, SoftExtended b) {
    if (a.IsNaN() || b.IsNaN()) return PassNaN(a, b);
    if (a.IsUnsupported() || b.IsUnsupported()) return DefaultNaN();
    const bool negative = a.Negative() != b.Negative();
    if (a.IsInf() || b.IsInf()) {
      if (a.IsZero() || b.IsZero()) return DefaultNaN();
      return Inf(negative);
    }
    if (a.IsZero() || b.IsZero()) return Zero(negative);
    const Unpacked x = a.Unpack(), y = b.Unpack();
    const Wide p = detail::MulWide(x.m, y.m);
    if (p.hi & kTopBit) return Pack(negative, x.e + y.e + 1, p);
    return Pack(negative, x.e + y.e, {(p.hi << 1) | (p.lo >> 63), p.lo << 1});
  }

  static constexpr SoftExtended Quotient(SoftExtended a, SoftExtended b) {
    if (a.IsNaN() || b.IsNaN()) return PassNaN(a, b);
    if (a.IsUnsupported() || b.IsUnsupported()) return DefaultNaN();
    const bool negative = a.Negative() != b.Negative();
    if (a.IsInf()) return b.IsInf() ? DefaultNaN() : Inf(negative);
    if (b.IsInf()) return Zero(negative);
    if (b.IsZero()) return a.IsZero() ? DefaultNaN() : Inf(negative);
    if (a.IsZero()) return Zero(negative);
    const Unpacked x = a.Unpack(), y = b.Unpack();
    // The numerator is placed so that the quotient has exactly 64 bits.
    const bool below = x.m < y.m;
    const Wide n = below ? Wide{x.m, 0} : Wide{x.m >> 1, x.m << 63};
    const Wide q1 = detail::DivWide(n, y.m);  // {quotient, remainder}
    const Wide q2 = detail::DivWide({q1.lo, 0}, y.m);
    return Pack(negative, x.e - y.e - (below ? 1 : 0), {q1.hi, q2.hi | (q2.lo != 0)});
  }

  // A pseudo-denormal (exponent field 0, integer bit set) has the scale of
  // field 1, so magnitudes order by this field and then the significand.
  constexpr std::int32_t ScaleField() const { return Field() == 0 ? 1 : Field(); }

  static constexpr std::partial_ordering Order(SoftExtended a, SoftExtended b) {
    if (a.IsUnordered() || b.IsUnordered()) return std::partial_ordering::unordered;
    if (a.IsZero() && b.IsZero()) return std::partial_ordering::equivalent;
    if (a.Negative() != b.Negative())
      return a.Negative() ? std::partial_ordering::less : std::partial_ordering::greater;
    const std::strong_ordering magnitude =
        a.ScaleField() != b.ScaleField() ? a.ScaleField() <=> b.ScaleField() : a.m_ <=> b.m_;
    return a.Negative() ? 0 <=> magnitude : magnitude;
  }

  std::uint64_t m_ = 0;
  std::uint16_t se_ = 0;
};

constexpr SoftExtended::operator double() const {
  const std::uint64_t sign = Negative() ? kDoubleSignBit : 0;
  // What the x87 stores for an operand it rejects: the double's default NaN.
  if (IsUnsupported()) return DoubleFromFields(kDoubleSignBit, kDoubleMaxField, kDoubleQuietBit);
  if (IsNaN())
    return DoubleFromFields(sign, kDoubleMaxField,
                            ((m_ >> kDoubleDroppedBits) & kDoubleFractionMask) | kDoubleQuietBit);
  if (IsInf()) return DoubleFromFields(sign, kDoubleMaxField, 0);
  if (IsZero()) return DoubleFromFields(sign, 0, 0);
  const Unpacked u = Unpack();
  std::int32_t field = u.e + kDoubleExponentBias;
  std::uint32_t shift = kDoubleDroppedBits;
  if (field <= 0) {
    shift += static_cast<std::uint32_t>(1 - field);
    field = 0;
  }
  Wide w = ShiftRightJam({u.m, 0}, shift);
  if (RoundsUp(w)) {
    if (++w.hi == kDoubleIntegerBit << 1) {
      w.hi >>= 1;
      ++field;
    } else if (field == 0 && w.hi >= kDoubleIntegerBit) {
      field = 1;  // a denormal rounded up into the normal range
    }
  }
  if (field >= kDoubleMaxField) return DoubleFromFields(sign, kDoubleMaxField, 0);
  return DoubleFromFields(sign, field, w.hi & kDoubleFractionMask);
}

namespace detail {

struct SoftExtendedAccess {
  static constexpr SoftExtended FromBits(std::uint16_t signExp, std::uint64_t significand) {
    return SoftExtended::FromBits(signExp, significand);
  }
  static constexpr std::uint16_t SignExp(SoftExtended x) { return x.se_; }
  static constexpr std::uint64_t Significand(SoftExtended x) { return x.m_; }
};

}  // namespace detail

}  // namespace model
