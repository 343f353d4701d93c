#pragma once
// The old language's text functions, with its 1-based positions. Strings are byte strings in the
// program's single-byte character set; case rules cover ASCII letters only. Nothing here depends
// on the C or C++ locale: numbers are always written and read with a '.' decimal point.
#include <cstdint>
#include <string>

namespace plat {

// Number to text in the shortest form the old language used: a Single keeps at most 7
// significant digits, a Double at most 15; trailing zeros and a bare point are dropped, a value
// below 1 keeps its leading zero ("0.5"), and magnitudes from 10^7 (Single) or 10^15 (Double)
// up, or below 10^-4, switch to exponent form ("1E+07", "1.5E-05"). Negative zero is "0".
std::string CStr(int32_t value);
std::string CStr(float value);
std::string CStr(double value);

// As CStr, with a leading blank for a value that is not negative (" 5", "-5").
std::string Str(int32_t value);
std::string Str(float value);
std::string Str(double value);

// The number at the start of `text`. Blanks, tabs and line feeds are ignored wherever they are;
// reading stops at the first character that cannot continue the number; no number gives 0.
// Accepts a sign, a decimal point, an exponent with E or D, and "&H" (hex) or "&O" (octal)
// literals, which are 16-bit when they fit four hex digits (so "&HFFFF" is -1), else 32-bit.
// tryVal fails (out untouched) only when the number is too large for a Double.
bool tryVal(const std::string& text, double& out);
double Val(const std::string& text);

// A number through a digit pattern: '0' shows a digit or a zero, '#' a digit or nothing, '.' the
// decimal point, ',' between integer placeholders groups thousands, '%' scales by 100. Other
// characters, "quoted text" and \x escapes are copied. Up to three sections separated by ';'
// (positive;negative;zero). Digits round half away from zero on the value's 15-digit decimal
// form, so Format(2.675, "0.00") is "2.68". "#0.00" of -0.75 gives "-0.75"; "###.00" of 0.5
// gives ".50"; a negative value that rounds to zero keeps its sign ("-0.00").
// An empty pattern gives CStr(value).
std::string Format(double value, const std::string& pattern);

std::string LCase(std::string s);
std::string UCase(std::string s);
// Only blanks (character 32) are trimmed, as in the old language.
std::string LTrim(const std::string& s);
std::string RTrim(const std::string& s);
std::string Trim(const std::string& s);

// Positions are 1-based. A negative length or a start below 1 (errors in the old language)
// gives "" here; lengths past the end are cut at the end.
std::string Left(const std::string& s, int length);
std::string Right(const std::string& s, int length);
std::string Mid(const std::string& s, int start, int length = -1);

// The 1-based position of `needle` in `haystack` from `start` on, or 0 when it is not there.
// An empty haystack gives 0, then an empty needle gives `start`, then a start past the end 0.
int InStr(int start, const std::string& haystack, const std::string& needle);
inline int InStr(const std::string& haystack, const std::string& needle) {
    return InStr(1, haystack, needle);
}

// Character code 0..255 to a one-character string (the code is taken modulo 256).
std::string Chr(int code);
// The code of the first character (0..255); an empty string gives 0 (an error in the old
// language: use tryAsc where that matters).
bool tryAsc(const std::string& s, int& out);
int Asc(const std::string& s);
inline int Len(const std::string& s) {
    return static_cast<int>(s.size());
}
std::string Space(int count);

} // namespace plat
