/*
 * Breaks text into lines in two steps: splitLines() cuts at the line ends in the text, and
 * wrapLines() then folds each of those lines to a width, using the caller's measure.
 */
#include "platform/toolkit/text_layout.h"

namespace plat {

std::vector<std::string> splitLines(const std::string& text) {
    // Starting with one line means empty text gives one empty line, and "a\r\nb\n" gives "a", "b"
    // and "".
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

std::vector<std::string> wrapLines(const std::vector<std::string>& lines, int widthPx,
                                   const std::function<int(const std::string&)>& measure) {
    std::vector<std::string> out;
    for (const std::string& line : lines) {
        std::string current;
        size_t pos = 0;
        bool any = false;
        // The test includes the end position, so an empty line still gets one turn and comes out
        // as an empty line.
        while (pos <= line.size()) {
            size_t end = line.find(' ', pos);
            if (end == std::string::npos) end = line.size();
            const std::string word = line.substr(pos, end - pos);
            const std::string trial = current.empty() ? word : current + " " + word;
            // Only a line that already holds something is broken, so an overlong word is placed
            // rather than retried forever.
            if (!current.empty() && measure(trial) > widthPx) {
                out.push_back(current);
                current = word;
            } else {
                current = trial;
            }
            any = true;
            pos = end + 1;
        }
        if (any || line.empty()) out.push_back(current);
    }
    return out;
}

} // namespace plat
