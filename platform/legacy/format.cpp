// Format(value, pattern) for digit patterns.
#include "platform/legacy/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <system_error>
#include <vector>

namespace plat {

namespace {

// One element of a parsed section. Only Literal carries text, and Comma exists only inside
// parseSection, which turns each one into grouping or a literal before render sees it.
struct Item {
    enum Kind { Zero, Hash, Point, Comma, Literal } kind;
    std::string text;
    bool isDigit() const { return kind == Zero || kind == Hash; }
};

struct Section {
    std::vector<Item> items;
    bool grouping = false;
    bool percent = false;
};

// Splits at semicolons that are neither quoted nor escaped. Quotes and backslashes stay in the
// pieces because parseSection interprets them later. There is at least one piece, even for an
// empty pattern, so Format can index sections[0].
std::vector<std::string> splitSections(const std::string& pattern) {
    std::vector<std::string> out(1);
    bool quoted = false;
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '"') quoted = !quoted;
        // The escaped pair is copied whole, so \; does not split and \" does not open a quotation.
        if (!quoted && c == '\\' && i + 1 < pattern.size()) {
            out.back() += c;
            out.back() += pattern[++i];
            continue;
        }
        if (!quoted && c == ';')
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

Section parseSection(const std::string& p) {
    Section s;
    bool seenPoint = false;
    auto literal = [&](std::string text) { s.items.push_back({Item::Literal, std::move(text)}); };
    for (size_t i = 0; i < p.size(); ++i) {
        char c = p[i];
        if (c == '"') {
            size_t close = p.find('"', i + 1);
            // An unclosed quotation runs to the end of the section.
            if (close == std::string::npos) close = p.size();
            literal(p.substr(i + 1, close - i - 1));
            i = close;
        } else if (c == '\\') {
            // A backslash with nothing after it is dropped.
            if (i + 1 < p.size()) literal(std::string(1, p[++i]));
        } else if (c == '0') {
            s.items.push_back({Item::Zero, {}});
        } else if (c == '#') {
            s.items.push_back({Item::Hash, {}});
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
            s.items.push_back({Item::Point, {}});
        } else if (c == ',' && !seenPoint) {
            s.items.push_back({Item::Comma, {}});
        } else {
            // The percent sign is printed as text and also makes render scale the value. Second
            // points, and commas after the point, become literals here too.
            if (c == '%') s.percent = true;
            literal(std::string(1, c));
        }
    }
    // A comma between integer placeholders asks for grouping; any other comma is text.
    for (size_t i = 0; i < s.items.size(); ++i) {
        if (s.items[i].kind != Item::Comma) continue;
        bool digitBefore = false, digitAfter = false;
        for (size_t j = 0; j < i; ++j) digitBefore |= s.items[j].isDigit();
        for (size_t j = i + 1; j < s.items.size() && s.items[j].kind != Item::Point; ++j)
            digitAfter |= s.items[j].isDigit();
        if (digitBefore && digitAfter) {
            s.grouping = true;
            // The index steps back because the next item moves into the gap. It cannot go below
            // zero here, as a digit precedes the comma. "#,##0" ends as four digit items with
            // grouping set.
            s.items.erase(s.items.begin() + static_cast<long>(i--));
        } else {
            s.items[i] = {Item::Literal, ","};
        }
    }
    return s;
}

// |value| rounded half away from zero to `places` decimals, taken from its 15-digit decimal
// form: the integer digits without leading zeros and exactly `places` fraction digits.
void roundDecimal(double value, int places, std::string& intDigits, std::string& fracDigits) {
    std::string kept;
    value = std::fabs(value);
    if (value != 0 && std::isfinite(value)) {
        std::array<char, 64> buf{};
        auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value,
                                       std::chars_format::scientific, 14);
        std::string sci(buf.data(), ec == std::errc() ? end : buf.data());
        size_t e = sci.find('e');
        // Drops the point after the first digit, leaving 15 bare digits whose first has the weight
        // 10^exponent.
        std::string digits = sci.substr(0, 1) + sci.substr(2, e - 2);
        int exponent = std::stoi(sci.substr(e + 1));
        // How many leading digits survive. For 12.345 to 2 places the exponent is 1, so keep is 4:
        // "1234" is kept, the next digit 5 rounds it up, and the result is 12.35. A negative keep
        // means the value is too small to round up to one unit.
        long keep = static_cast<long>(exponent) + 1 + places;
        if (keep >= 0) {
            for (long i = 0; i < keep; ++i)
                kept += i < static_cast<long>(digits.size()) ? digits[i] : '0';
            char next = keep < static_cast<long>(digits.size()) ? digits[keep] : '0';
            if (next >= '5') {
                long i = static_cast<long>(kept.size()) - 1;
                // The carry runs left through nines: 9.99 to 1 place keeps "99", which becomes
                // "00" and then "100", read as 10.0. With keep at 0, as for 0.6 to 0 places, the
                // inserted 1 is the whole result.
                for (; i >= 0 && kept[i] == '9'; --i) kept[i] = '0';
                if (i >= 0)
                    ++kept[i];
                else
                    kept.insert(kept.begin(), '1');
            }
        }
    }
    // Restores zeros between the point and the first digit: 0.05 to 2 places keeps only "5",
    // padded to "05".
    if (kept.size() < static_cast<size_t>(places)) kept.insert(0, places - kept.size(), '0');
    fracDigits = kept.substr(kept.size() - places);
    intDigits = kept.substr(0, kept.size() - places);
    // When all are zeros the search gives npos and the erase empties the string, so values below 1
    // have no integer digits until render adds those the pattern demands.
    intDigits.erase(0, intDigits.find_first_not_of('0'));
}

// Works in two passes over the items: the first counts the places on each side of the point, which
// fixes the rounding and padding, and the second writes digits and literals in pattern order. The
// sign is left to Format.
std::string render(const Section& s, double value) {
    // Scaling comes before rounding, so 0.125 under "0%" gives "13%".
    if (s.percent) value *= 100;
    // Without a point this stays past the last item, so every placeholder counts as an integer
    // place.
    size_t point = s.items.size();
    int intPlaces = 0, fracPlaces = 0, firstZero = -1;
    for (size_t i = 0; i < s.items.size(); ++i) {
        const Item& it = s.items[i];
        if (it.kind == Item::Point) point = i;
        if (!it.isDigit()) continue;
        if (i < point) {
            if (it.kind == Item::Zero && firstZero < 0) firstZero = intPlaces;
            ++intPlaces;
        } else {
            ++fracPlaces;
        }
    }
    std::string intDigits, frac;
    roundDecimal(value, fracPlaces, intDigits, frac);

    // The leftmost 0 forces a digit in its own place and in all integer places to its right, even
    // # ones: "#00#" needs at least three digits.
    int minDigits = firstZero < 0 ? 0 : intPlaces - firstZero;
    if (static_cast<int>(intDigits.size()) < minDigits)
        intDigits.insert(0, minDigits - intDigits.size(), '0');

    // '#' places at the end of the fraction drop their zeros.
    int shown = fracPlaces;
    // Only a trailing run of # is trimmed: 1.5 under "0.0##" has the fraction "500" and shows
    // "1.5". The point itself stays, so 2 under "0.##" gives "2.".
    std::vector<Item::Kind> fracKinds;
    for (size_t i = point; i < s.items.size(); ++i)
        if (s.items[i].isDigit()) fracKinds.push_back(s.items[i].kind);
    while (shown > 0 && fracKinds[shown - 1] == Item::Hash && frac[shown - 1] == '0') --shown;

    std::string out;
    const int len = static_cast<int>(intDigits.size());
    auto emitDigit = [&](int k) {
        out += intDigits[k];
        // Separators are placed by the number of integer digits still to come, not by where the
        // comma stood in the pattern.
        int rest = len - 1 - k;
        if (s.grouping && rest > 0 && rest % 3 == 0) out += ',';
    };
    int intPlace = 0, fracPlace = 0;
    for (size_t i = 0; i < s.items.size(); ++i) {
        const Item& it = s.items[i];
        if (it.kind == Item::Literal) {
            out += it.text;
        } else if (it.kind == Item::Point) {
            out += '.';
        } else if (i < point) {
            // The leftmost placeholder takes every digit that has no place of its own.
            int from = intPlace == 0 ? 0 : len - (intPlaces - intPlace);
            // Places line up with the digits from the right. For 123 under "0-0" the first place
            // takes "12" and the second "3", giving "12-3". With fewer digits than places the
            // range is empty and the place prints nothing.
            int to = len - (intPlaces - intPlace) + 1;
            for (int k = std::max(from, 0); k < to; ++k) emitDigit(k);
            ++intPlace;
        } else {
            if (fracPlace < shown) out += frac[fracPlace];
            ++fracPlace;
        }
    }
    return out;
}

} // namespace

// The second section serves negatives and the third zero; a missing or empty one falls back to the
// first. Only that fallback adds a minus, since render drops the sign: -5 gives "(5)" under
// "0;(0)" but "-5" under "0".
std::string Format(double value, const std::string& pattern) {
    std::vector<std::string> sections = splitSections(pattern);
    if (sections[0].empty() && sections.size() == 1) return CStr(value);
    if (value < 0 && sections.size() >= 2 && !sections[1].empty())
        return render(parseSection(sections[1]), value);
    if (value == 0 && sections.size() >= 3 && !sections[2].empty())
        return render(parseSection(sections[2]), value);
    std::string body = render(parseSection(sections[0]), value);
    return value < 0 ? "-" + body : body;
}

} // namespace plat
