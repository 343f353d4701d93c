// What the crew answers mission control: the typed reply becomes a reply code and a voice, and
// a few words end the mission at once.
#include <array>
#include <string_view>

#include "frame/end_mission.h"
#include "frame/play_sound.h"
#include "frame/program.h"
#include "platform/legacy/text.h"

namespace {

constexpr int16_t kCodeUnchanged = -1;

enum class Effect {
    None,
    AnswerProblem, // after the voice: a running malfunction counts as answered
    EndAlive,      // before the voice: the mission ends, code 0, the crew alive
    EndCrude,      // the mission ends, code 2, the crew lost unless on the pad
};

struct ReplyRow {
    std::array<std::string_view, 7> words; // unused places stay empty
    int16_t code;                          // kCodeUnchanged keeps ReplyCode
    bool codeAfterVoice;                   // the code is set once the voice has started
    const char* voice;                     // under HdAudioPath; nullptr: none
    Effect effect;
};

// Tested in this order; the first row whose word equals the reply applies.
constexpr std::array<ReplyRow, 11> kVocabulary{{
    {{"nogo", "no go"}, 4, false, "\\nogo.wav", Effect::None},
    {{"go", "00"}, 3, false, "\\go.wav", Effect::AnswerProblem},
    {{"roger"}, 1, false, "\\roger.wav", Effect::AnswerProblem},
    {{"exit"}, kCodeUnchanged, false, nullptr, Effect::EndAlive},
    {{"abort"}, 2, true, "\\abort.wav", Effect::EndAlive},
    {{"nominal"}, kCodeUnchanged, false, nullptr, Effect::None},
    {{"jettison", "jetison"}, kCodeUnchanged, false, nullptr, Effect::None},
    {{"houston", "huston"}, kCodeUnchanged, false, nullptr, Effect::None},
    {{"copy", "copie"}, 9, true, "\\copy.wav", Effect::AnswerProblem},
    {{"help"}, kCodeUnchanged, false, nullptr, Effect::None},
    {{"shit", "fuck", "hell", "crap", "damn", "ass", "dick"},
     kCodeUnchanged,
     false,
     nullptr,
     Effect::EndCrude},
}};

// Anything else, the empty reply included.
constexpr ReplyRow kNotUnderstood{{}, 0, false, "\\nocopy.wav", Effect::None};

const ReplyRow& rowFor(const std::string& reply) {
    for (const ReplyRow& row : kVocabulary)
        for (std::string_view word : row.words)
            if (!word.empty() && reply == word) return row;
    return kNotUnderstood;
}

} // namespace

void Timeline::CheckResponse() {
    MissionState& S = prog_.S;
    // Only blanks are trimmed and only A..Z lowered: inner blanks and any other byte stay, so
    // such a reply matches no word.
    const std::string reply = plat::LCase(plat::LTrim(plat::RTrim(S.ReplyText)));
    const ReplyRow& row = rowFor(reply);

    if (row.code != kCodeUnchanged && !row.codeAfterVoice) S.ReplyCode = row.code;
    if (row.effect == Effect::EndAlive) endMission(S, 0, Crew::Alive);
    if (row.voice != nullptr) playSound(S, prog_.sound, S.HdAudioPath + row.voice, 3, kPlayOnce);
    if (row.code != kCodeUnchanged && row.codeAfterVoice) S.ReplyCode = row.code;
    if (row.effect == Effect::AnswerProblem && S.ProblemActive != 0) S.ProblemReplied = -1;
    if (row.effect == Effect::EndCrude) endMission(S, 2, S.OnPad != 0 ? Crew::Alive : Crew::Lost);
}

int16_t Timeline::Taurel13Solved() {
    const MissionState& S = prog_.S;
    for (int i : {4, 9, 10, 22, 23, 34})
        if (S.CSMPanel2Switches.get(i) != 6) return 0;
    for (int i : {1, 3, 6, 18, 20, 24, 27, 31})
        if (S.CSMPanel3Switches.get(i) != 6) return 0;
    return -1;
}
