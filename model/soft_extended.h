#pragma once

#include <bit>
#include <cstdint>
#include <type_traits>

namespace model {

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
// unnormals that the x87 rejects are rejected here too.
class SoftExtended {
 public:
  constexpr SoftExtended() = default;

  // Whole numbers and doubles convert exactly, as they do into the x87.
  template <class Int>
    requires(std::is_integral_v<Int> && !std::is_same_v<Int, bool>)
  constexpr SoftExtended(Int v) {  // NOLINT: implicit, like the built-in type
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
    requires(std::is_floating_point_v<Float> && !std::is_same_v<Float, double>)
  SoftExtended(Float) = delete;

  static constexpr SoftExtended FromBits(std::uint16_t signExp, std::uint64_t significand) {
    SoftExtended x;
    x.se_ = signExp;
    x.m_ = significand;
    return x;
  }
  constexpr std::uint16_t SignExp() const { return se_; }
  constexpr std::uint64_t Significand() const { return m_; }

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

  // Ordered comparisons and equality are false when either side is a NaN, and
  // the two zeros are equal.
  friend constexpr bool operator==(SoftExtended a, SoftExtended b) {
    if (a.IsNaN() || b.IsNaN()) return false;
    if (a.IsZero() && b.IsZero()) return true;
    return a.se_ == b.se_ && a.m_ == b.m_;
  }
  friend constexpr bool operator<(SoftExtended a, SoftExtended b) { return Less(a, b); }
  friend constexpr bool operator>(SoftExtended a, SoftExtended b) { return Less(b, a); }
  friend constexpr bool operator<=(SoftExtended a, SoftExtended b) { return Less(a, b) || a == b; }
  friend constexpr bool operator>=(SoftExtended a, SoftExtended b) { return Less(b, a) || a == b; }

 private:
  static constexpr std::uint16_t kSignBit = 0x8000;
  static constexpr std::int32_t kBias = 16383;
  static constexpr std::int32_t kMaxField = 0x7FFF;
  static constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;
  static constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;

  // A finite non-zero value as sign, unbiased exponent and a significand with
  // its top bit set: (m / 2^63) · 2^e.
  struct Unpacked {
    bool negative;
    std::int32_t e;
    std::uint64_t m;
  };
  // 128 bits: hi the kept significand, lo the bits below it (rounding bits).
  struct Wide {
    std::uint64_t hi, lo;
  };

  constexpr std::int32_t Field() const { return se_ & kMaxField; }
  constexpr bool Negative() const { return (se_ & kSignBit) != 0; }
  constexpr bool IsZero() const { return Field() == 0 && m_ == 0; }
  constexpr bool IsNaN() const { return Field() == kMaxField && m_ != kTopBit && (m_ & kTopBit); }
  constexpr bool IsInf() const { return Field() == kMaxField && m_ == kTopBit; }
  // Unnormals, pseudo-infinities and pseudo-NaNs: the x87 answers them with
  // an invalid operation.
  constexpr bool IsUnsupported() const { return Field() != 0 && !(m_ & kTopBit); }

  static constexpr SoftExtended Zero(bool negative) { return FromBits(negative ? kSignBit : 0, 0); }
  static constexpr SoftExtended Inf(bool negative) {
    return FromBits(static_cast<std::uint16_t>((negative ? kSignBit : 0) | kMaxField), kTopBit);
  }
  // The x87's "real indefinite", answer to every invalid operation.
  static constexpr SoftExtended DefaultNaN() { return FromBits(0xFFFF, kTopBit | kQuietBit); }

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
    if (s < 64)
      return {w.hi >> s, (w.hi << (64 - s)) | (w.lo >> s) | ((w.lo << (64 - s)) != 0)};
    if (s == 64) return {0, w.hi | (w.lo != 0)};
    if (s < 128)
      return {0, (w.hi >> (s - 64)) | ((w.hi << (128 - s)) != 0) | (w.lo != 0)};
    return {0, (w.hi | w.lo) != 0};
  }

  // Rounds (w.hi + w.lo / 2^64) / 2^63 · 2^e, w.hi with its top bit set, to the
  // format: to nearest, ties to even, through the denormal range.
  static constexpr SoftExtended Pack(bool negative, std::int32_t e, Wide w) {
    std::int32_t field = e + kBias;
    if (field >= kMaxField) return Inf(negative);
    if (field <= 0) {
      w = ShiftRightJam(w, static_cast<std::uint32_t>(1 - field));
      field = 0;
    }
    if (w.lo > kTopBit || (w.lo == kTopBit && (w.hi & 1))) {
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

  static constexpr SoftExtended FromDouble(double v) {
    const auto bits = std::bit_cast<std::uint64_t>(v);
    const bool negative = (bits >> 63) != 0;
    const auto field = static_cast<std::int32_t>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    const std::uint16_t sign = negative ? kSignBit : 0;
    if (field == 0x7FF) {
      if (fraction == 0) return Inf(negative);
      return FromBits(static_cast<std::uint16_t>(sign | kMaxField),
                      kTopBit | kQuietBit | (fraction << 11));
    }
    if (field == 0) {
      if (fraction == 0) return Zero(negative);
      const int shift = std::countl_zero(fraction);
      return Pack(negative, 63 - shift - 1074, {fraction << shift, 0});
    }
    return Pack(negative, field - 1023, {kTopBit | (fraction << 11), 0});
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
    if (nearest && (fraction > kTopBit || (fraction == kTopBit && (whole & 1)))) ++whole;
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
    const Wide p = MulWide(x.m, y.m);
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
    const Wide q1 = DivWide(n, y.m);  // {quotient, remainder}
    const Wide q2 = DivWide({q1.lo, 0}, y.m);
    return Pack(negative, x.e - y.e - (below ? 1 : 0), {q1.hi, q2.hi | (q2.lo != 0)});
  }

  static constexpr bool Less(SoftExtended a, SoftExtended b) {
    if (a.IsNaN() || b.IsNaN()) return false;
    if (a.IsZero() && b.IsZero()) return false;
    if (a.Negative() != b.Negative()) return a.Negative();
    const bool smaller = a.Field() != b.Field() ? a.Field() < b.Field() : a.m_ < b.m_;
    const bool equal = a.se_ == b.se_ && a.m_ == b.m_;
    return !equal && (a.Negative() ? !smaller : smaller);
  }

 public:
  // The two wide integer steps, portable, and through the compiler's 128-bit
  // integers where it has them; public so that the tests can hold one against
  // the other.
  static constexpr Wide MulWidePortable(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t a0 = a & 0xFFFFFFFF, a1 = a >> 32, b0 = b & 0xFFFFFFFF, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const std::uint64_t mid = (p00 >> 32) + (p01 & 0xFFFFFFFF) + (p10 & 0xFFFFFFFF);
    return {p11 + (p01 >> 32) + (p10 >> 32) + (mid >> 32), (mid << 32) | (p00 & 0xFFFFFFFF)};
  }
  // (n.hi · 2^64 + n.lo) / d for d with its top bit set and n.hi < d: the
  // quotient in hi, the remainder in lo (long division in 32-bit digits).
  static constexpr Wide DivWidePortable(Wide n, std::uint64_t d) {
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
  static constexpr Wide MulWide(std::uint64_t a, std::uint64_t b) {
#if defined(__SIZEOF_INT128__)
    __extension__ using U128 = unsigned __int128;
    const U128 p = static_cast<U128>(a) * b;
    return {static_cast<std::uint64_t>(p >> 64), static_cast<std::uint64_t>(p)};
#else
    return MulWidePortable(a, b);
#endif
  }
  static constexpr Wide DivWide(Wide n, std::uint64_t d) {
#if defined(__SIZEOF_INT128__)
    __extension__ using U128 = unsigned __int128;
    const U128 v = (static_cast<U128>(n.hi) << 64) | n.lo;
    const auto q = static_cast<std::uint64_t>(v / d);
    return {q, n.lo - q * d};
#else
    return DivWidePortable(n, d);
#endif
  }

 private:
  std::uint64_t m_ = 0;
  std::uint16_t se_ = 0;
};

constexpr SoftExtended::operator double() const {
  const std::uint64_t sign = Negative() ? kTopBit : 0;
  constexpr std::uint64_t kFraction = (std::uint64_t{1} << 52) - 1;
  if (IsUnsupported()) return std::bit_cast<double>(std::uint64_t{0xFFF8000000000000});
  if (IsNaN()) return std::bit_cast<double>(sign | (std::uint64_t{0x7FF} << 52) | ((m_ >> 11) & kFraction) | (std::uint64_t{1} << 51));
  if (IsInf()) return std::bit_cast<double>(sign | (std::uint64_t{0x7FF} << 52));
  if (IsZero()) return std::bit_cast<double>(sign);
  const Unpacked u = Unpack();
  std::int32_t field = u.e + 1023;
  std::uint32_t shift = 11;
  if (field <= 0) {
    shift += static_cast<std::uint32_t>(1 - field);
    field = 0;
  }
  Wide w = ShiftRightJam({u.m, 0}, shift);
  if (w.lo > kTopBit || (w.lo == kTopBit && (w.hi & 1))) {
    ++w.hi;
    if (w.hi == (std::uint64_t{1} << 53)) {
      w.hi >>= 1;
      ++field;
    } else if (field == 0 && (w.hi >> 52)) {
      field = 1;
    }
  }
  if (field >= 0x7FF) return std::bit_cast<double>(sign | (std::uint64_t{0x7FF} << 52));
  return std::bit_cast<double>(sign | (static_cast<std::uint64_t>(field) << 52) | (w.hi & kFraction));
}

}  // namespace model
