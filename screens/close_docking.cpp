// The close-in docking screens' frame: controls, set-up, the run loop and the ways it ends, the
// message log.
#include "screens/close_docking.h"

#include "art/close_docking_art.h"
#include "frame/play_sound.h"
#include "frame/program.h"
#include "platform/legacy/numeric.h"

namespace {

constexpr int kTw = plat::kTwipsPerPixel;
constexpr int kSceneW = 624, kSceneH = 374;

// The instrument strip's controls, in pixels.
struct Place {
    int x, y, w, h;
};
constexpr Place kProbeLabel{0, 379, 74, 12}, kLamp{12, 393, 50, 29}, kExit{12, 452, 50, 20};
constexpr Place kRcsLabel{72, 376, 87, 12};
constexpr int kCrossX = 72, kCrossY = 388;
// UP, IN, DOWN, OUT as a cross; REV and FWD under its right and left arms.
constexpr Place kRcsButtons[6] = {
    {kCrossX + 29, kCrossY, 29, 29},      {kCrossX + 58, kCrossY + 29, 29, 29},
    {kCrossX + 29, kCrossY + 58, 29, 29}, {kCrossX, kCrossY + 29, 29, 29},
    {kCrossX + 58, kCrossY + 58, 29, 22}, {kCrossX, kCrossY + 58, 29, 22}};
constexpr const char* kReadingTitles[4] = {"X Vel", "Y Vel", "Z Vel", "Dist"};
constexpr Place kGauge{472, 394, 22, 71};
constexpr Place kRadar{518, 385, 92, 85};

bool vbTrue(int16_t f) {
    return f == plat::kTrue;
}

} // namespace

CloseDockingForm::CloseDockingForm(Program& prog, const CloseDockingConstants& konst)
    : plat::Form(prog.app, konst.formName), Picture3(*this, "Picture3"), List1(*this, "List1"),
      Gauge1(*this, "Gauge1"), Readings(*this, "Readings"), ReadingTitles(*this, "ReadingTitles"),
      RadarScreen(*this, "RadarScreen"), RadarCrossX(*this, "RadarCrossX"),
      RadarCrossY(*this, "RadarCrossY"), RadarDot(*this, "RadarDot"),
      RadarLabel(*this, "RadarLabel"), Shape10(*this, "Shape10"), ProbeLabel(*this, "ProbeLabel"),
      RcsLabel(*this, "RcsLabel"), SSCommand1(*this, "SSCommand1"), CMD_Exit(*this, "CMD_Exit"),
      GameTimer(*this, "GameTimer"), JetX(*this, "JetX"), JetY(*this, "JetY"), JetZ(*this, "JetZ"),
      k(konst), prog_(prog) {
    layOut();
}

void CloseDockingForm::layOut() {
    setCaption("Taurel 9 Landing");
    setScaleMode(plat::kScalePixels);
    setWidth(k.widthPx * kTw);
    setHeight(k.heightPx * kTw);
    setBackColor(plat::fromVbColor(0xC0C0C0));

    const plat::Surface stars = art::drawCloseStarField(kSceneW, kSceneH);
    Picture3.setScaleMode(plat::kScalePixels);
    Picture3.Move(0, 0, kSceneW, kSceneH);
    Picture3.setBackColor(plat::fromVbColor(0x000000));
    Picture3.setPicture(std::make_shared<const plat::Surface>(stars));
    SnapShot = stars;
    Picture1 = plat::Surface(k.scratchW, k.scratchH);

    List1.Move(329, 378, 134, 99);
    List1.setForeColor(plat::fromVbColor(0x00FF00));
    List1.setBackColor(plat::fromVbColor(0x008000));
    List1.onClick = [this] { List1_Click(); };

    Gauge1.Move(kGauge.x, kGauge.y, kGauge.w, kGauge.h);
    Gauge1.setStyle(plat::kGaugeVertical);
    Gauge1.setMax(1000);
    Gauge1.setForeColor(plat::fromVbColor(0x00C0C0));
    Gauge1.setBackColor(plat::fromVbColor(0x000000));

    for (int i = 0; i < 4; ++i) {
        plat::Label& t = ReadingTitles.add(i);
        t.Move(172, 378 + 25 * i, 60, 18);
        t.setCaption(kReadingTitles[i]);
        t.setBackStyle(plat::kBackTransparent);
        t.setFontSize(9.75);
        plat::Label& r = Readings.add(i);
        r.Move(226, 378 + 25 * i, 90, 18);
        r.setForeColor(plat::fromVbColor(0x0000C0));
        r.setBackStyle(plat::kBackTransparent);
        r.setAlignment(plat::kAlignRight);
        r.setFontSize(9.75);
    }

    RadarLabel.Move(kRadar.x, kRadar.y - 11, kRadar.w, 11);
    RadarLabel.setCaption("Radar ");
    RadarLabel.setFontSize(6.75);
    RadarLabel.setAlignment(plat::kAlignCenter);
    RadarLabel.setBackStyle(plat::kBackTransparent);
    RadarScreen.Move(kRadar.x, kRadar.y, kRadar.w, kRadar.h);
    RadarScreen.setFillStyle(plat::kFillSolid);
    RadarScreen.setFillColor(plat::fromVbColor(0x000000));
    RadarScreen.setBorderColor(plat::fromVbColor(0x808080));
    RadarCrossX.setEnds(kRadar.x, 427, kRadar.x + kRadar.w, 427);
    RadarCrossY.setEnds(563, kRadar.y, 563, kRadar.y + kRadar.h);
    for (plat::LineControl* l : {&RadarCrossX, &RadarCrossY})
        l->setBorderColor(plat::fromVbColor(0x008000));
    RadarDot.Move(563, 427, 5, 5);
    RadarDot.setFillStyle(plat::kFillSolid);
    RadarDot.setFillColor(plat::fromVbColor(0x00FFFF));
    RadarDot.setBorderColor(plat::fromVbColor(0x00FFFF));

    ProbeLabel.Move(kProbeLabel.x, kProbeLabel.y, kProbeLabel.w, kProbeLabel.h);
    ProbeLabel.setCaption("Probe Contact");
    ProbeLabel.setAlignment(plat::kAlignCenter);
    ProbeLabel.setBackStyle(plat::kBackTransparent);
    ProbeLabel.setFontSize(6.75);
    Shape10.Move(kLamp.x, kLamp.y, kLamp.w, kLamp.h);
    Shape10.setShape(plat::ShapeKind::RoundedRectangle);
    Shape10.setFillStyle(plat::kFillSolid);
    Shape10.setFillColor(plat::fromVbColor(0x004000));

    RcsLabel.Move(kRcsLabel.x, kRcsLabel.y, kRcsLabel.w, kRcsLabel.h);
    RcsLabel.setCaption("RCS");
    RcsLabel.setAlignment(plat::kAlignCenter);
    RcsLabel.setBackStyle(plat::kBackTransparent);
    RcsLabel.setFontSize(6.75);
    const std::vector<plat::Surface> faces = art::drawRcsButtonFaces();
    for (int i = 0; i < 6; ++i) {
        plat::SSCommand& b = SSCommand1.add(i);
        b.Move(kRcsButtons[i].x, kRcsButtons[i].y, kRcsButtons[i].w, kRcsButtons[i].h);
        b.setTabStop(false);
        b.setPicture(std::make_shared<const plat::Surface>(faces[i]));
    }
    SSCommand1.onClick = [this](int Index) { SSCommand1_Click(Index); };

    CMD_Exit.Move(kExit.x, kExit.y, kExit.w, kExit.h);
    CMD_Exit.setCaption(k.exitCaption);
    CMD_Exit.onClick = [this] { CMD_Exit_Click(); };

    GameTimer.setInterval(5000);
    GameTimer.onTimer = [this] { GameTimer_Timer(); };
    for (plat::Timer* t : {&JetX, &JetY, &JetZ}) {
        t->setInterval(100);
        t->setEnabled(false);
    }
    JetX.onTimer = [this] { JetX_Timer(); };
    JetY.onTimer = [this] { JetY_Timer(); };
    JetZ.onTimer = [this] { JetZ_Timer(); };

    Hflames = art::drawCloseHorizontalFlames();
    Vflames = art::drawCloseVerticalFlames();
    Iflames = art::drawCloseInJetFlames();
    endDesign();
}

void CloseDockingForm::Form_Load() {
    plat::Application& app = prog_.app;
    savedPassRate_ = app.passRate();
    app.setPassRate(kDockingPassRate * kDockingYieldsPerPass);
    app.trace(std::string(k.formName) + " opens");

    // The off-screen stores come back with their design pictures, as the controls do.
    SnapShot = Picture3.Picture() ? *Picture3.Picture() : plat::Surface(kSceneW, kSceneH);
    Picture1 = plat::Surface(k.scratchW, k.scratchH);

    CraftInFront = plat::kTrue;
    prog_.frmTime.TopperOn(k.topperIndex);
    Gauge1.setValue(1000);
    setLeft((plat::Screen.Width - Width()) / 2);
    setTop((plat::Screen.Height - Height()) / 2);
    ZeroInit();
    SpriteOffsetX = (k.scratchW - k.craftW) / 2.0f;
    SpriteOffsetY = (k.scratchH - k.craftH) / 2.0f;
    offsetsSet();
    RCSUnits = 1000;
    Running = plat::kTrue;
    Show();
    PositionLander();
    PositionLandingSite();
    Main();

    app.trace(std::string(k.formName) +
              (prog_.S.CrewLost == plat::kTrue ? " ends, crew lost" : " ends"));
    app.setPassRate(savedPassRate_);
}

void CloseDockingForm::ZeroInit() {
    VelX = VelY = 0;
    CraftX = CraftY = 0;
    StepX = StepY = 0;
    SpriteOffsetX = SpriteOffsetY = 0;
    UpFlameOn = UpFlameFrame = DownFlameOn = DownFlameFrame = 0;
    RevFlameOn = RevFlameFrame = FwdFlameOn = FwdFlameFrame = 0;
    UpPulse = DownPulse = RevPulse = FwdPulse = 0;
    Running = 0;
    RCSUnits = 0;
    RCSEmpty = Crashed = ExitRequested = 0;
}

void CloseDockingForm::PositionLander() {
    prog_.app.platform().random.Randomize(prog_.app.platform().clock.secondsSinceMidnight());
    CraftX = 500;
    CraftY = 20;
}

void CloseDockingForm::PositionLandingSite() {
    paint(Picture3.surface(), k.targetX, k.targetY, k.targetW, k.targetH, Target, TargetMask);
    paint(SnapShot, k.targetX, k.targetY, k.targetW, k.targetH, Target, TargetMask);
    prog_.app.doEvents();
}

void CloseDockingForm::Main() {
    while (vbTrue(Running)) {
        UpdatePosition();
        UpdateReadings();
    }
    if (vbTrue(Crashed) && !vbTrue(ExitRequested)) {
        prog_.S.CrewLost = plat::kTrue;
        ExplosionSub();
    }
    if (!vbTrue(ExitRequested)) {
        Running = plat::kTrue;
        do {
            prog_.app.doEvents();
            // Hidden with no time limit left and no way to press the exit: leave as it would.
            if (vbTrue(Running) && stranded()) CMD_Exit_Click();
        } while (vbTrue(Running));
    }
}

void CloseDockingForm::Blurb(const std::string& Message) {
    List1.AddItem(Message, 0);
    if (Message.find_first_not_of("- ") != std::string::npos)
        prog_.app.trace(std::string("log ") + k.formName + " \"" + Message + "\"");
    prog_.app.doEvents();
}

std::vector<std::string> CloseDockingForm::log() const {
    std::vector<std::string> out;
    for (int i = 0; i < List1.ListCount(); ++i) out.push_back(List1.List(i));
    return out;
}

void CloseDockingForm::GameTimer_Timer() {
    if (ElapsedSeconds < INT16_MAX - 5) ElapsedSeconds += 5;
    const bool over =
        k.limitExclusive ? ElapsedSeconds > k.timeLimit : ElapsedSeconds >= k.timeLimit;
    if (over) {
        prog_.S.CrewLost = plat::kTrue;
        Running = 0;
        ExitRequested = plat::kTrue;
    }
}

void CloseDockingForm::CMD_Exit_Click() {
    if (!succeeded()) prog_.S.CrewLost = plat::kTrue;
    ExitRequested = plat::kTrue;
    Running = 0;
}

void CloseDockingForm::Form_Unload(int16_t& Cancel) {
    if (prog_.S.UnloadAllowed != plat::kTrue) Cancel = 1;
    ExitRequested = plat::kTrue;
    Running = 0;
}

void CloseDockingForm::Form_MouseDown(int Button, int Shift, float X, float Y) {
    if (Shift != 6) return;
    Running = 0;
    Hide();
}

plat::Form* CloseDockingForm::closeRequestTarget() {
    return &prog_.frmTime;
}

void CloseDockingForm::List1_Click() {
    CMD_Exit.SetFocus();
}

bool CloseDockingForm::stranded() const {
    return !Visible() && !GameTimer.Enabled() && !succeeded();
}

void CloseDockingForm::sound(const std::string& file, int16_t channel) {
    MissionState& S = prog_.S;
    const std::string path =
        S.UseHdAudio != 0 ? S.HdAudioPath + "\\" + file : S.AssetDrive + "\\sfx\\" + file;
    playSound(S, prog_.sound, path, channel, kPlayOnce);
}
