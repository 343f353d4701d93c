#pragma once
// The old language's whole-number rules. Integer cells are 16 bits, booleans are -1 and 0, and a
// conversion that does not fit is an overflow error: under resume-next the statement that raised
// it is skipped, so every conversion here has a try form that reports the failure instead of
// storing a wrapped or saturated value.
#include <cmath>
#include <cstdint>
#include <limits>

namespace plat {

constexpr int16_t kTrue = -1, kFalse = 0;

inline int16_t vbBool(bool b) {
    return b ? kTrue : kFalse;
}

// Nearest whole number, ties to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2). Does not
// depend on the floating-point rounding mode.
inline double roundHalfEven(double x) {
    double lower = std::floor(x);
    double diff = x - lower;
    if (diff > 0.5) return lower + 1;
    if (diff < 0.5) return lower;
    return std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
}

namespace detail {
template <class Int> bool tryRoundTo(double value, Int& out) {
    if (!std::isfinite(value)) return false;
    double r = roundHalfEven(value);
    if (r < static_cast<double>(std::numeric_limits<Int>::min()) ||
        r > static_cast<double>(std::numeric_limits<Int>::max()))
        return false;
    out = static_cast<Int>(r);
    return true;
}
} // namespace detail

// False (out untouched) on overflow: a result outside -32768..32767, an infinity or a NaN.
inline bool tryCInt(double value, int16_t& out) {
    return detail::tryRoundTo(value, out);
}
inline bool tryCLng(double value, int32_t& out) {
    return detail::tryRoundTo(value, out);
}

// For callers that have ruled out overflow; an overflow gives 0.
inline int16_t CInt(double value) {
    int16_t r = 0;
    tryCInt(value, r);
    return r;
}
inline int32_t CLng(double value) {
    int32_t r = 0;
    tryCLng(value, r);
    return r;
}

inline double Int(double value) {
    return std::floor(value);
}
inline double Fix(double value) {
    return std::trunc(value);
}

// `\` and `Mod`: both operands are first rounded to whole numbers (half to even); the quotient
// truncates toward zero and the remainder takes the sign of the dividend. Division by zero and
// a result that does not fit (-32768 \ -1) fail. The 16-bit forms are for Integer operands; an
// operand that is a Long or a real value divides in 32 bits (the Long forms).
namespace detail {
// Both operands as whole numbers of `Int`, the divisor non-zero.
template <class Int> bool operands(double a, double b, int64_t& ia, int64_t& ib) {
    Int x = 0, y = 0;
    if (!tryRoundTo(a, x) || !tryRoundTo(b, y) || y == 0) return false;
    ia = x;
    ib = y;
    return true;
}
template <class Int> bool tryQuotient(double a, double b, Int& out) {
    int64_t ia = 0, ib = 0;
    if (!operands<Int>(a, b, ia, ib) || ia / ib > std::numeric_limits<Int>::max()) return false;
    out = static_cast<Int>(ia / ib);
    return true;
}
template <class Int> bool tryRemainder(double a, double b, Int& out) {
    int64_t ia = 0, ib = 0;
    if (!operands<Int>(a, b, ia, ib)) return false;
    out = static_cast<Int>(ia % ib);
    return true;
}
} // namespace detail

inline bool tryIntDiv(double a, double b, int16_t& out) {
    return detail::tryQuotient(a, b, out);
}
inline bool tryMod(double a, double b, int16_t& out) {
    return detail::tryRemainder(a, b, out);
}
inline bool tryIntDivLong(double a, double b, int32_t& out) {
    return detail::tryQuotient(a, b, out);
}
inline bool tryModLong(double a, double b, int32_t& out) {
    return detail::tryRemainder(a, b, out);
}

// For callers that have ruled out a zero divisor; a failure gives 0.
inline int16_t intDiv(int16_t a, int16_t b) {
    int16_t r = 0;
    tryIntDiv(a, b, r);
    return r;
}
inline int16_t vbMod(int16_t a, int16_t b) {
    int16_t r = 0;
    tryMod(a, b, r);
    return r;
}

// The 16-bit store that overflows is not made: rounds half to even and writes the cell only
// when the result fits. Returns whether the store was made.
inline bool storeInt16(int16_t& cell, double value) {
    return tryCInt(value, cell);
}

// `cell = cell + delta` on a 16-bit cell; the cell is left as it was when the sum overflows.
inline bool addInt16(int16_t& cell, int delta) {
    int64_t sum = static_cast<int64_t>(cell) + delta;
    if (sum < std::numeric_limits<int16_t>::min() || sum > std::numeric_limits<int16_t>::max())
        return false;
    cell = static_cast<int16_t>(sum);
    return true;
}

} // namespace plat
