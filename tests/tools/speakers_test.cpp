// Mission control's speakers: who says which call, and the command that gives each a voice.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "tools/assetgen/sound_tables.h"
#include "tools/assetgen/speech.h"

namespace assetgen {
namespace {

// Each case pairs a full DOS path with the speaker it must get. The folder matters as well as the
// file name: mc65 in misscon belongs to Capcom, while the files listed from GUIDOTBL and warnings
// belong to Station.
TEST(Speakers, EachCallHasItsSpeaker) {
    const std::pair<const char*, Speaker> cases[] = {
        {"C:\\TAUREL\\hdaudio\\10COUNT.wav", Speaker::FlightDirector},
        {"C:\\TAUREL\\hdaudio\\GOTLI.wav", Speaker::FlightDirector},
        {"C:\\TAUREL\\hdaudio\\nogo.wav", Speaker::FlightDirector},
        {"C:\\TAUREL\\hdaudio\\abortlnd.wav", Speaker::FlightDirector},
        {"C:\\TAUREL\\hdaudio\\mcAbort.wav", Speaker::FlightDirector},
        {"C:\\TAUREL\\hdaudio\\diego.wav", Speaker::Station},
        {"C:\\TAUREL\\hdaudio\\MCLOS2.wav", Speaker::Station},
        {"C:\\TAUREL\\hdaudio\\29mesg11.wav", Speaker::Station},
        {"D:\\GUIDOTBL\\THRUSTSE\\Thst7.wav", Speaker::Station},
        {"D:\\warnings\\warn.wav", Speaker::Station},
        {"C:\\TAUREL\\hdaudio\\MC03.wav", Speaker::Capcom},
        {"D:\\misscon\\mc65.wav", Speaker::Capcom},
        {"C:\\TAUREL\\hdaudio\\FREQ1.wav", Speaker::Capcom},
    };
    for (const auto& [path, speaker] : cases) EXPECT_EQ(speakerOf(path), speaker) << path;

    // Every speaker has calls to make on the default drive.
    std::set<Speaker> heard;
    // The set keeps one entry per speaker however many lines that speaker has, so a rule change
    // that leaves one speaker without a line drops the size to 2.
    for (const VoiceLine& line : voiceLines()) heard.insert(speakerOf(line.dosPath));
    EXPECT_EQ(heard.size(), 3u);
}

// Words and output path are the same for all three speakers, so only the speaker can make the
// commands differ. Two speakers with equal settings would fall together in the set and leave fewer
// than three.
TEST(Speakers, EachSpeakerHasADistinctVoiceWithEitherEngine) {
    for (Engine engine : {Engine::Flite, Engine::Espeak}) {
        std::set<std::vector<std::string>> commands;
        for (Speaker s : {Speaker::FlightDirector, Speaker::Capcom, Speaker::Station}) {
            const auto cmd = speakerCommand(engine, {"Copy that.", "/tmp/out.wav", s});
            // A fatal check, because the next line reads cmd[0], which an empty command does not
            // have.
            ASSERT_FALSE(cmd.empty());
            EXPECT_EQ(cmd[0], engineName(engine));
            // The words go over as one argument, never through a shell.
            EXPECT_EQ(std::count(cmd.begin(), cmd.end(), "Copy that."), 1);
            EXPECT_EQ(std::count(cmd.begin(), cmd.end(), "/tmp/out.wav"), 1);
            commands.insert(cmd);
        }
        EXPECT_EQ(commands.size(), 3u) << engineName(engine);
    }
    // Distinct commands could still share a voice, so this asks that each of the three Flite
    // voices is a whole argument of some speaker's command.
    for (const char* voice : {"rms", "awb", "slt"}) {
        bool used = false;
        for (Speaker s : {Speaker::FlightDirector, Speaker::Capcom, Speaker::Station}) {
            const auto cmd = speakerCommand(Engine::Flite, {"Go.", "/tmp/o.wav", s});
            used |= std::count(cmd.begin(), cmd.end(), voice) == 1;
        }
        EXPECT_TRUE(used) << voice;
    }
    EXPECT_TRUE(speakerCommand(Engine::None, {"Go.", "/tmp/o.wav", Speaker::Capcom}).empty());
}

} // namespace
} // namespace assetgen
