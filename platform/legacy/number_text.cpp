// CStr, Str and Val: numbers to text and back, independent of the locale.
#include "platform/legacy/text.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace plat {

namespace {

// %G-style text with `digits` significant digits, upper-case exponent, no negative zero.
std::string shortestForm(double value, int digits) {
    if (value == 0) return "0";
    std::array<char, 64> buf{};
    auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value,
                                   std::chars_format::general, digits);
    if (ec != std::errc()) return "0";
    std::string s(buf.data(), end);
    for (char& c : s)
        if (c == 'e') c = 'E';
    return s;
}

std::string withBlank(std::string s) {
    return s[0] == '-' ? s : " " + s;
}

bool isIgnored(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

// "&H1F" / "&O17" / "&17": the digits after the prefix in `base`, 16-bit when the value fits
// 16 bits unsigned, 32-bit when it fits 32, else too large.
bool radixLiteral(const std::string& s, size_t pos, double& out) {
    int base = 8;
    if (pos < s.size() && (s[pos] == 'H' || s[pos] == 'h')) {
        base = 16;
        ++pos;
    } else if (pos < s.size() && (s[pos] == 'O' || s[pos] == 'o')) {
        ++pos;
    }
    uint64_t v = 0;
    for (; pos < s.size(); ++pos) {
        int c = static_cast<unsigned char>(s[pos]);
        int d = std::isdigit(c) ? c - '0' : std::isxdigit(c) ? std::tolower(c) - 'a' + 10 : 99;
        if (d >= base) break;
        v = v * base + d;
        if (v > 0xFFFFFFFFull) return false;
    }
    if (v <= 0xFFFF)
        out = static_cast<int16_t>(static_cast<uint16_t>(v));
    else
        out = static_cast<int32_t>(static_cast<uint32_t>(v));
    return true;
}

// For a normalised number that from_chars found out of range: overflow rather than underflow?
bool tooLarge(const std::string& number) {
    size_t e = number.find('e');
    std::string mantissa = number.substr(0, e);
    long exponent = 0;
    if (e != std::string::npos) {
        const char* first = number.data() + e + 1;
        if (*first == '+') ++first;
        auto res = std::from_chars(first, number.data() + number.size(), exponent);
        if (res.ec == std::errc::result_out_of_range) return number[e + 1] != '-';
    }
    // The position of the first significant digit relative to the point decides.
    size_t point = mantissa.find('.');
    size_t intEnd = point == std::string::npos ? mantissa.size() : point;
    size_t firstDigit = mantissa.find_first_of("123456789");
    if (firstDigit == std::string::npos) return false;
    long magnitude = firstDigit < intEnd ? static_cast<long>(intEnd - firstDigit)
                                         : -static_cast<long>(firstDigit - intEnd - 1);
    return magnitude + exponent > 0;
}

} // namespace

std::string CStr(int32_t value) {
    return std::to_string(value);
}
std::string CStr(float value) {
    return shortestForm(value, 7);
}
std::string CStr(double value) {
    return shortestForm(value, 15);
}

std::string Str(int32_t value) {
    return withBlank(CStr(value));
}
std::string Str(float value) {
    return withBlank(CStr(value));
}
std::string Str(double value) {
    return withBlank(CStr(value));
}

bool tryVal(const std::string& text, double& out) {
    std::string s;
    for (char c : text)
        if (!isIgnored(c)) s += c;

    if (!s.empty() && s[0] == '&') return radixLiteral(s, 1, out);

    // Copy the longest prefix that forms a number into a normalised form for from_chars.
    std::string number;
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') number += '-';
        ++i;
    }
    bool anyDigit = false;
    auto digitsInto = [&](std::string& into) {
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            into += s[i++];
            anyDigit = true;
        }
    };
    digitsInto(number);
    if (i < s.size() && s[i] == '.') {
        number += '.';
        ++i;
        digitsInto(number);
    }
    if (!anyDigit) {
        out = 0;
        return true;
    }
    if (i < s.size() && std::string("EeDd").find(s[i]) != std::string::npos) {
        size_t mark = i++;
        std::string exponent = "e";
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) exponent += s[i++];
        size_t before = exponent.size();
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) exponent += s[i++];
        if (exponent.size() > before)
            number += exponent;
        else
            i = mark;
    }
    double v = 0;
    auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), v);
    if (ec == std::errc::result_out_of_range) {
        if (tooLarge(number)) return false;
        v = 0; // underflow reads as zero
    } else if (ec != std::errc()) {
        v = 0;
    }
    out = v == 0 ? 0.0 : v;
    return true;
}

double Val(const std::string& text) {
    double v = 0;
    return tryVal(text, v) ? v : 0.0;
}

} // namespace plat
