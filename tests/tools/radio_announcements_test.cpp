// The calls that name mission control's stations say what the two read-outs show at those
// stations, so that a player can set both dials by ear.
#include <gtest/gtest.h>

#include <string>

#include "tools/assetgen/sound_tables.h"

namespace assetgen {
namespace {

std::string wordsOf(const std::string& dosPath) {
    for (const VoiceLine& line : voiceLines())
        if (dosPath == line.dosPath) return line.words;
    return {};
}

TEST(RadioAnnouncements, EachNamesTheReadOutsOfItsTwoStations) {
    struct Case {
        const char* call;
        const char* primary; // the primary read-out on the required station
        const char* second;  // the second read-out on its required station
    };
    const Case cases[] = {
        // primary station 1 at position 1, second station 2 at position 4
        {"FREQ2", "one three zero point seven, channel one zero five",
         "one two nine point two, channel one nine five"},
        // 2 at 3, 5 at 10
        {"FREQ5", "one two one point one, channel one three five",
         "one two two point two, channel two two five"},
        // 3 at 5, 1 at 2
        {"FREQ1", "one two five point eight, channel two one two",
         "one four five point three, channel one two one"},
        // 4 at 7, 4 at 8
        {"FREQ4", "one three one point three, channel two one six",
         "one two seven point seven, channel two one seven"},
        // 5 at 9, 3 at 6
        {"FREQ3", "one zero one point two, channel two two two",
         "one zero nine point nine, channel two one five"},
    };
    for (const Case& c : cases) {
        const std::string words = wordsOf(std::string("C:\\TAUREL\\hdaudio\\") + c.call + ".wav");
        EXPECT_NE(words.find(std::string("rimary ") + c.primary), std::string::npos) << c.call;
        EXPECT_NE(words.find(std::string("econdary ") + c.second), std::string::npos) << c.call;
    }
}

} // namespace
} // namespace assetgen
