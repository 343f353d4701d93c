#include "systems/status_board.h"

#include <algorithm>

namespace {

// Lines `from` down to `to` of the checklist, joined by the line break; none when a line lies
// outside the checklist.
std::optional<std::string> linesDown(const MissionState& S, int from, int to) {
    if (!S.ChecklistLines.inRange(from) || !S.ChecklistLines.inRange(to)) return std::nullopt;
    std::string out;
    for (int i = from; i >= to; --i) {
        if (i != from) out += S.LineBreak;
        out += S.ChecklistLines.get(i);
    }
    return out;
}

} // namespace

std::optional<std::string> csmChecklistCaption(const MissionState& S) {
    const int i = S.ChecklistIndex;
    if (i == -1) return "NO DATA AVAILABLE" + S.LineBreak + "TELEMETRY LOS";
    return linesDown(S, i, std::max(0, i - 4));
}

std::optional<std::string> lmChecklistCaption(const MissionState& S) {
    const int i = S.ChecklistIndex;
    if (i < 3) return std::nullopt;
    return linesDown(S, i, i - 3);
}

std::string remarksCaption(const MissionState& S) {
    return S.RemarksText == "none" ? "NO REMARKS AT THIS TIME" : S.RemarksText;
}
