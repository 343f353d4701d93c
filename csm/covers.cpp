// The three guard covers: the stage-jettison cover and the launch-escape cover of panel 1, the
// safety cover of panel 2. A cover's flag, not its picture, says whether a click opens it.
#include <array>
#include <string>

#include "art/csm_covers.h"
#include "csm/frmLunar.h"
#include "frame/play_sound.h"
#include "frame/program.h"

namespace {

constexpr std::array<int16_t, 3> kJettisonSwitches{1, 3, 5}; // S-1C, S-2, S-4B
// Cell value of a jettison switch that has been used. Opening the cover skips such a switch, so it
// cannot come back into view.
constexpr int16_t kUsedUp = 7;
// Opening moves the cover down by 690 units, from 3450 to 4140, and closing puts it back.
constexpr double kJettisonClosedTop = 3450, kJettisonOpenTop = 4140;

} // namespace

// Called from the constructor. The escape button and the master alarm are bound here too, though
// they are not covers.
void frmLunarForm::bindCovers() {
    csm1jett.onClick = [this] { csm1jett_Click(); };
    ECovr2.onClick = [this] { ECovr2_Click(); };
    EmergencyCover.onClick = [this] { EmergencyCover_Click(); };
    lesabort.onClick = [this] { lesabort_Click(); };
    imgMAlarm.onClick = [this] { imgMAlarm_Click(); };
}

// Flag, picture, position and the visibility of the three switches change together, so the crew
// can click the switches only while the cover is open.
void frmLunarForm::csm1jett_Click() {
    MissionState& S = prog_.S;
    const std::string& drive = S.AssetDrive;
    playSound(S, prog_.sound, drive + "\\sfx\\safety1.wav", 2, kPlayOnce);
    if (S.JettisonCoverClosed != 0) {
        // A jettison switch already used stays hidden.
        for (int16_t i : kJettisonSwitches)
            if (S.CSMPanel1Switches.get(i) != kUsedUp) imgCSM1bf(i).setVisible(true);
        csm1jett.setTop(kJettisonOpenTop);
        csm1jett.loadPicture(drive +
                             std::string(art::coverPicturePath(art::CoverPicture::JettisonOpen)));
        playSound(S, prog_.sound, drive + "\\sfx\\safeopen.wav", 2, kPlayOnce);
        S.JettisonCoverClosed = 0;
    } else {
        // Closing needs no test of the cells: used and unused switches alike belong out of sight.
        for (int16_t i : kJettisonSwitches) imgCSM1bf(i).setVisible(false);
        csm1jett.setTop(kJettisonClosedTop);
        csm1jett.loadPicture(drive +
                             std::string(art::coverPicturePath(art::CoverPicture::JettisonClosed)));
        S.JettisonCoverClosed = 1;
    }
}

void frmLunarForm::ECovr2_Click() {
    MissionState& S = prog_.S;
    const std::string& drive = S.AssetDrive;
    playSound(S, prog_.sound, drive + "\\sfx\\safety1.wav", 2, kPlayOnce);
    // Nonzero means closed. The button's own click handler does not look at this flag, so its
    // visibility does the guarding.
    if (S.LESCoverClosed != 0) {
        lesabort.setVisible(true);
        ECovr2.loadPicture(drive + std::string(art::coverPicturePath(art::CoverPicture::LesOpen)));
        playSound(S, prog_.sound, drive + "\\warnings\\warnles.wav", 4, kPlayOnce);
        S.LESCoverClosed = 0;
    } else {
        lesabort.setVisible(false);
        ECovr2.loadPicture(drive +
                           std::string(art::coverPicturePath(art::CoverPicture::LesClosed)));
        // On the channel of the launch-escape alarm, which it silences.
        playSound(S, prog_.sound, drive + "\\buttons\\csmclick.wav", 5, kPlayOnce);
        S.LESCoverClosed = 1;
    }
}

void frmLunarForm::EmergencyCover_Click() {
    MissionState& S = prog_.S;
    const std::string& drive = S.AssetDrive;
    playSound(S, prog_.sound, drive + "\\sfx\\safety1.wav", 4, kPlayOnce);
    // This flag runs the other way from the two above: nonzero means open, so this branch closes.
    // No other control is shown or hidden here.
    if (S.EmergencyCoverOpen != 0) {
        EmergencyCover.loadPicture(
            drive + std::string(art::coverPicturePath(art::CoverPicture::SafetyClosed)));
        S.EmergencyCoverOpen = 0;
    } else {
        EmergencyCover.loadPicture(
            drive + std::string(art::coverPicturePath(art::CoverPicture::SafetyOpen)));
        playSound(S, prog_.sound, drive + "\\sfx\\safeopen.wav", 2, kPlayOnce);
        S.EmergencyCoverOpen = 1;
    }
}
