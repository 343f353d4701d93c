// The old language's string functions, 1-based.
#include "platform/legacy/text.h"

#include <algorithm>

namespace plat {

std::string LCase(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::string UCase(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

std::string LTrim(const std::string& s) {
    size_t first = s.find_first_not_of(' ');
    // A blank or empty string finds no first character, and substr(npos) would throw.
    return first == std::string::npos ? std::string() : s.substr(first);
}

std::string RTrim(const std::string& s) {
    size_t last = s.find_last_not_of(' ');
    // The +1 turns the index of the last kept character into a length.
    return last == std::string::npos ? std::string() : s.substr(0, last + 1);
}

std::string Trim(const std::string& s) {
    return LTrim(RTrim(s));
}

std::string Left(const std::string& s, int length) {
    if (length <= 0) return {};
    // Negative lengths must be gone by now: as size_t they would become huge and return the whole
    // string.
    return s.substr(0, std::min<size_t>(length, s.size()));
}

std::string Right(const std::string& s, int length) {
    if (length <= 0) return {};
    size_t n = std::min<size_t>(length, s.size());
    // Right("abc", 5) clamps n to 3, so the start cannot drop below 0.
    return s.substr(s.size() - n);
}

std::string Mid(const std::string& s, int start, int length) {
    if (start < 1 || static_cast<size_t>(start) > s.size()) return {};
    // The default length of -1 lands here and takes the rest of the string.
    if (length < 0) return s.substr(start - 1);
    return s.substr(start - 1, static_cast<size_t>(length));
}

int InStr(int start, const std::string& haystack, const std::string& needle) {
    if (start < 1 || haystack.empty()) return 0;
    if (needle.empty()) return start;
    if (static_cast<size_t>(start) > haystack.size()) return 0;
    // InStr(3, "abcabc", "bc") searches from index 2, finds index 4 and returns 5.
    size_t at = haystack.find(needle, static_cast<size_t>(start - 1));
    return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

std::string Chr(int code) {
    return std::string(1, static_cast<char>(code & 0xFF));
}

bool tryAsc(const std::string& s, int& out) {
    if (s.empty()) return false;
    // Through unsigned char, codes 128 to 255 stay positive even where char is signed.
    out = static_cast<unsigned char>(s[0]);
    return true;
}

int Asc(const std::string& s) {
    int code = 0;
    tryAsc(s, code);
    return code;
}

std::string Space(int count) {
    return count > 0 ? std::string(count, ' ') : std::string();
}

} // namespace plat
