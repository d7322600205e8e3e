#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Operand pairs for holding the software extended type against the x87: chosen
// cases that each state a rule, and a reproducible stream of random pairs.
namespace extdiff {

// What one case exercises. The operands are extended values, except for the
// conversions from int64 and from double, whose operand a carries the
// integer's or the double's bits in `m`.
enum class Op {
  Add,
  Sub,
  Mul,
  Div,
  Less,
  Equal,
  FromInt64,
  FromDouble,
  ToDouble,
  Round,
  Trunc,
  Ceil,
};
inline constexpr Op kOps[] = {Op::Add,       Op::Sub,        Op::Mul,      Op::Div,   Op::Less,  Op::Equal,
                              Op::FromInt64, Op::FromDouble, Op::ToDouble, Op::Round, Op::Trunc, Op::Ceil};
const char* OpName(Op op);

// An extended value as the x87 stores it: sign and biased exponent, significand.
struct Bits {
  std::uint16_t se = 0;
  std::uint64_t m = 0;
  friend bool operator==(const Bits&, const Bits&) = default;
};

struct Case {
  std::string rule;  // empty for a random pair
  Op op;
  Bits a, b;
};

// The chosen cases: rounding ties, results near the 64-bit whole-number
// limits, tiny and huge exponents, infinities and NaNs, negative values, and
// the operands that the price formulas produce.
std::vector<Case> ChosenCases();

// A reproducible stream of random pairs for one operation (splitmix64, so the
// same seed gives the same pairs on every platform). The pairs lean towards
// where rounding is hard: exponents close together, short significands that
// make ties, the edges of the denormal and overflow ranges and of int64.
class RandomPairs {
 public:
  RandomPairs(Op op, std::uint64_t seed);
  Case Next();

 private:
  std::uint64_t Draw();
  Bits Extended(std::int32_t field);
  std::int32_t AnyField();

  Op op_;
  std::uint64_t state_;
};

// Hexadecimal text of an operand or result, the same on every platform.
std::string Hex(Bits x);

}  // namespace extdiff
