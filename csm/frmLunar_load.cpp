// The CSM console's load, its unload guard, the Exit button and the display-selector reset.
#include <array>
#include <string>

#include "art/csm_covers.h"
#include "csm/frmLunar.h"
#include "frame/end_mission.h"
#include "frame/play_sound.h"
#include "frame/program.h"

namespace {

struct GaugeFace {
    int panel; // 1: gCSM1, 3: gCSM3
    int gauge;
    int face; // cell of frmTime.gradients
};

// A panel number other than 1 is taken as panel 3 when Form_Load walks this table. The row {1, 3,
// 2} puts the picture of gradients(2) on gCSM1(3).
constexpr std::array<GaugeFace, 17> kGaugeFaces{{
    {1, 0, 8},
    {1, 1, 8},
    {1, 2, 6},
    {1, 3, 2},
    {1, 4, 5},
    {3, 0, 5},
    {3, 1, 5},
    {3, 2, 5},
    {3, 3, 3},
    {3, 4, 0},
    {3, 5, 1},
    {3, 6, 5},
    {3, 7, 5},
    {3, 8, 5},
    {3, 9, 1},
    {3, 10, 1},
    {3, 11, 1},
}};

// Per attitude index: how far the attitude ellipse moves in, and the marker's foot.
struct ReentryRow {
    int16_t offset, markerX, markerY;
};

// The row number is the attitude index under which Form_Load stores all three values. The offset
// climbs from 0 at row 0 to 160 at row 10 and comes back down to 10 at row 19, so a full turn
// through the rows closes smoothly.
constexpr std::array<ReentryRow, 20> kReentryRows{{
    {0, 135, 10},    {10, 125, 20},   {20, 105, 35},   {40, 90, 60},    {50, 65, 80},
    {70, 60, 100},   {80, 65, 110},   {90, 90, 105},   {120, 105, 115}, {145, 125, 140},
    {160, 135, 150}, {145, 145, 135}, {120, 165, 115}, {90, 180, 105},  {80, 205, 110},
    {70, 210, 100},  {50, 205, 85},   {40, 180, 55},   {20, 165, 35},   {10, 145, 25},
}};

// The defaults the panel-1 read-outs carry until the systems model shows them (cell 0 first).
constexpr std::array<int, 4> kPitchDigits{0, 5, 1, 0};
constexpr std::array<int, 4> kYawDigits{2, 4, 7, 0};
constexpr std::array<int, 4> kRollDigits{1, 6, 3, 9};
constexpr std::array<int, 6> kAltitudeDigits{0, 6, 3, 0, 0, 0}; // 000360, cell 5 leftmost

// No separator is added between the two parts, so the picture path has to bring its own, as the
// literal paths joined to AssetDrive do.
std::string coverPath(const MissionState& S, art::CoverPicture which) {
    return S.AssetDrive + std::string(art::coverPicturePath(which));
}

} // namespace

// The faces the console carried when it was drawn: each switch as the switch cells stand (off
// unless the mission starts with it on), the closed covers, the digit read-outs, the ball.
void frmLunarForm::showDesignFaces() {
    MissionState& S = prog_.S;
    for (int16_t panel = 1; panel <= 3; ++panel) {
        // The bank is dereferenced without a test, so switchBank must know each panel number this
        // loop visits.
        const SwitchBank b = *switchBank(panel);
        for (int i : b.images.indices()) {
            // Any state other than kSwitchOn, kSwitchUsed included, gets the off picture.
            const bool on = b.cells.get(i) == kSwitchOn;
            b.images(i).loadPicture((on ? b.onPictures : b.offPictures).get(i));
        }
    }
    csm1jett.loadPicture(coverPath(S, art::CoverPicture::JettisonClosed));
    ECovr2.loadPicture(coverPath(S, art::CoverPicture::LesClosed));
    EmergencyCover.loadPicture(coverPath(S, art::CoverPicture::SafetyClosed));

    auto& digits = prog_.frmTime.imgdnum;
    for (auto* readout : {&imgCSM1mc, &imgCSM1alt, &imgCSM1vel, &imgCSM1pr, &imgCSM1yr, &imgCSM1rr,
                          &Thrustdig, &VWarning, &imgfreq, &imgchan1, &imgfreq2, &imgchan2})
        for (int i : readout->indices()) (*readout)(i).setPicture(digits(0).Picture());
    // Cell 1 takes face 10 instead of a digit. Form_Load later rewrites only cells 0, 2 and 3, so
    // this is where cell 1 gets its face.
    for (int i : imgCSM1td.indices()) imgCSM1td(i).setPicture(digits(i == 1 ? 10 : 0).Picture());
    imgCSM1gimble.setPicture(prog_.frmTime.gimble(0).Picture());
    csmtilt.setPicture(prog_.frmTime.CSMbaby(0).Picture());
    gimbalButton.loadPicture(S.EightBallButtonPictures[1]);
}

// The design faces go on first because later steps replace some of them: switch 30, the gauge
// faces and the digit read-outs. The frmTime controls must already hold their pictures, since the
// faces are copied from there.
void frmLunarForm::Form_Load() {
    MissionState& S = prog_.S;
    auto& digits = prog_.frmTime.imgdnum;
    showDesignFaces();

    // 1
    Picture1.Move(-30, -15);
    Picture2.Move(-105, 0);
    Picture3.Move(-75, -45);

    // 2
    S.CSMPanel2Switches.set(30, 0);
    // The cell was cleared after showDesignFaces painted the switch from it, so the picture has to
    // be reloaded to match.
    imgCSM2bf(30).loadPicture(S.CSMPanel2OffPictures.get(30));

    // 3
    FeedBack.setVisible(false);
    FeedBack.setText("");

    // 4: the computer-status labels start empty on the pad.
    if (S.OnPad != 0) {
        // Only a load on the pad resets the gauges; a load in flight leaves their values alone.
        for (int i : gCSM3.indices()) gCSM3(i).setValue(100);
        for (int i : gCSM1.indices()) gCSM1(i).setValue(0);
        prog_.systems.ZeroCSD();
    }

    // 5
    for (const GaugeFace& g : kGaugeFaces)
        (g.panel == 1 ? gCSM1 : gCSM3)(g.gauge).setPicture(
            prog_.frmTime.gradients(g.face).Picture());

    // 6
    S.TargetEllipseLeft = 35;
    S.TargetEllipseTop = 60;
    S.TargetEllipseRight = 235;
    S.TargetEllipseBottom = 160;
    ReentryScreen.setVisible(false);
    S.ReentryRCSUnits = 30;
    S.ReentryCorridor = -90;
    // This box is 200 by 200 (235 - 35, 205 - 5), while the target box is 200 by 100 (160 - 60).
    // Both are centred on x = 135.
    S.AttitudeEllipseLeft = 35;
    S.AttitudeEllipseTop = 5;
    S.AttitudeEllipseRight = 235;
    S.AttitudeEllipseBottom = 205;
    reentlab.setVisible(true);
    for (int i = 0; i < static_cast<int>(kReentryRows.size()); ++i) {
        S.ReentryEllipseOffsets.set(i, kReentryRows[i].offset);
        S.ReentryMarkerX.set(i, kReentryRows[i].markerX);
        S.ReentryMarkerY.set(i, kReentryRows[i].markerY);
    }

    // 7
    yellowDot.setTop(2350);
    yellowDot.setLeft(650);

    // 8
    for (auto* readout : {&imgCSM1vel, &imgCSM1alt, &imgCSM1pr, &imgCSM1rr, &imgCSM1yr, &imgCSM1td})
        for (int i : readout->indices()) (*readout)(i).setVisible(false);
    // The read-outs were hidden just above and get their faces while out of sight;
    // showInertialReadouts later changes visibility only. Any velocity cell past 3 keeps the zero
    // from showDesignFaces.
    for (int i = 0; i < 4; ++i) {
        imgCSM1pr(i).setPicture(digits(kPitchDigits[i]).Picture());
        imgCSM1yr(i).setPicture(digits(kYawDigits[i]).Picture());
        imgCSM1rr(i).setPicture(digits(kRollDigits[i]).Picture());
        imgCSM1vel(i).setPicture(digits(0).Picture());
    }
    for (int i = 5; i >= 0; --i) imgCSM1alt(i).setPicture(digits(kAltitudeDigits[i]).Picture());
    for (int i : {0, 2, 3}) imgCSM1td(i).setPicture(digits(0).Picture());

    // 9
    for (plat::Control* c : std::initializer_list<plat::Control*>{
             &inputcsm, &GNCS, &CSD, &ECSdisplay, &RadarScrn, &gimbalAngles, &spsdisplay,
             &imgVelocityDisplay, &yellowDot})
        c->setVisible(false);

    // 10
    S.DurationDisplayValue = 0;

    // 11
    Picture1.ZOrder(0);

    // 12
    prog_.frmTime.Center(*this);

    // 13
    if (S.MissionPhase != 0) Show();
}

// A nonzero Cancel keeps the form loaded. Only -1 in UnloadAllowed lets it go, so a plain 1 there
// would still block.
void frmLunarForm::Form_Unload(int16_t& Cancel) {
    if (prog_.S.UnloadAllowed != -1) Cancel = 1;
}

void frmLunarForm::cmdExit_Click(int16_t /*Index*/) {
    endMission(prog_.S, 0, Crew::Unchanged);
    prog_.BackDrop.BackText.setVisible(true);
    flushWvMx(prog_.sound);
}

// Switches 12 to 21 are the page selectors that selectPage knows as pages 1 to 10. CSMDisplayPage
// is left as it stands.
void frmLunarForm::resetRadar() {
    MissionState& S = prog_.S;
    for (int i = 12; i <= 21; ++i) {
        if (S.CSMPanel2Switches.get(i) != kSwitchOn) continue;
        S.CSMPanel2Switches.set(i, 0);
        imgCSM2bf(i).loadPicture(S.CSMPanel2OffPictures.get(i));
    }
    inputcsm.setVisible(false);
}

// Only the picture changes here; selectPage makes GNCS visible for page 4.
void frmLunarForm::showGNCSPicture(int16_t stage) {
    GNCS.loadPicture(prog_.S.GNCSPictures.get(stage));
}
