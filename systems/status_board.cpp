#include "systems/status_board.h"

#include <algorithm>

namespace {

// Lines `from` down to `to` of the checklist, joined by the line break.
std::string linesDown(const MissionState& S, int from, int to) {
    std::string out;
    for (int i = from; i >= to; --i) {
        if (i != from) out += S.LineBreak;
        out += S.ChecklistLines.get(i);
    }
    return out;
}

} // namespace

std::string csmChecklistCaption(const MissionState& S) {
    const int i = S.ChecklistIndex;
    if (i == -1) return "NO DATA AVAILABLE" + S.LineBreak + "TELEMETRY LOS";
    if (i < -1) return {};
    return linesDown(S, i, std::max(0, i - 4));
}

std::string lmChecklistCaption(const MissionState& S, bool& changes) {
    const int i = S.ChecklistIndex;
    changes = i >= 3;
    return changes ? linesDown(S, i, i - 3) : std::string{};
}

std::string remarksCaption(const MissionState& S) {
    return S.RemarksText == "none" ? "NO REMARKS AT THIS TIME" : S.RemarksText;
}
