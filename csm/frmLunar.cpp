// The CSM console's controls and their design values; places come from the console layout.
#include "csm/frmLunar.h"

#include <memory>

#include "art/centre_pages.h"
#include "art/csm_covers.h"
#include "art/csm_keypad.h"
#include "art/csm_lamps.h"
#include "art/csm_layout.h"
#include "art/csm_panels.h"
#include "frame/program.h"
#include "platform/graphics/draw.h"

namespace {

constexpr plat::Pixel kScreenBack = 0xFF000000u;
constexpr plat::Pixel kScreenText = art::kPageValue;
constexpr plat::Pixel kGaugeWell = 0xFF101214u; // an empty bar shows the gauge's dark well

// Both ends are included: 0 to 13 makes fourteen elements. An element must exist before it is
// indexed or walked through indices(), so this comes ahead of any per-element setup.
void addRange(auto& array, int first, int last) {
    for (int i = first; i <= last; ++i) array.add(i);
}

// A centre-screen read-out: green on the screen's black.
void screenLabel(plat::Label& l) {
    l.setBackStyle(plat::kBackTransparent);
    l.setForeColor(kScreenText);
    l.setFontBold(true);
}

// Styles only the elements added so far, so it has to follow the array's addRange or add calls.
void screenLabels(plat::ControlArray<plat::Label>& array) {
    for (int i : array.indices()) screenLabel(array(i));
}

void centreScreen(plat::PictureBox& box) {
    box.setBackColor(kScreenBack);
}

// The captions the pages carry until the systems fill them.
struct DesignCaption {
    // A pointer to member names the array without a form, which lets the table be constexpr; the
    // constructor joins it to the form with this->*.
    plat::ControlArray<plat::Label> frmLunarForm::*labels;
    int index;
    const char* caption;
};
// Every index here must already be in its array when the table is applied: spsdata has 0 to 23,
// but radarData only 0, 2, 4, 5 and 6.
constexpr DesignCaption kDesignCaptions[] = {
    {&frmLunarForm::spsdata, 1, "NORM"},   {&frmLunarForm::spsdata, 4, "NORM"},
    {&frmLunarForm::spsdata, 13, "NORM"},  {&frmLunarForm::spsdata, 16, "NORM"},
    {&frmLunarForm::spsdata, 21, " +"},    {&frmLunarForm::spsdata, 22, " +"},
    {&frmLunarForm::spsdata, 23, " +"},    {&frmLunarForm::radarData, 0, "180"},
    {&frmLunarForm::radarData, 2, "0000"}, {&frmLunarForm::radarData, 4, "^"},
    {&frmLunarForm::radarData, 5, "00 M"}, {&frmLunarForm::radarData, 6, "]LM["},
};

plat::Picture panelPicture(int panel) {
    return std::make_shared<const plat::Surface>(art::drawCsmPanel(panel));
}

plat::Picture coverPicture(art::CoverPicture which) {
    return std::make_shared<const plat::Surface>(art::drawCsmCover(which));
}

} // namespace

// Builds the console in a fixed order: array elements first, then their faces and captions, then
// most event bindings, and last the lamp pictures and places, which look controls up by name.
// Members are constructed in the header's declaration order, whatever the order written here, so a
// container such as Picture1 or Update must be declared before the controls that take it as
// parent. The form keeps a reference to prog, which has to outlive it.
frmLunarForm::frmLunarForm(Program& prog)
    : plat::Form(prog.app, "frmLunar"), Picture1(*this, "Picture1"), Picture2(*this, "Picture2"),
      Picture3(*this, "Picture3"),
      // Panel 1
      imgCSM1bf(Picture1, "imgCSM1bf"), csm1jett(Picture1, "csm1jett"), ECovr2(Picture1, "ECovr2"),
      lesabort(Picture1, "lesabort"), Thrust(Picture1, "Thrust"), Thrustdig(Picture1, "Thrustdig"),
      ThrustDuration(Picture1, "ThrustDuration"), imgCSM1td(Picture1, "imgCSM1td"),
      gimbalButton(Picture1, "gimbalButton"), axis(Picture1, "axis"),
      imgCSM1gimble(Picture1, "imgCSM1gimble"), gCSM1(Picture1, "gCSM1"),
      imgCSM1mc(Picture1, "imgCSM1mc"), imgCSM1alt(Picture1, "imgCSM1alt"),
      imgCSM1vel(Picture1, "imgCSM1vel"), imgCSM1pr(Picture1, "imgCSM1pr"),
      imgCSM1yr(Picture1, "imgCSM1yr"), imgCSM1rr(Picture1, "imgCSM1rr"),
      lblALT(Picture1, "lblALT"), yellowDot(Picture1, "yellowDot"),
      imgVelocityDisplay(Picture1, "imgVelocityDisplay"), VWarning(Picture1, "VWarning"),
      imgEngine1(Picture1, "imgEngine1"), imgEngine2(Picture1, "imgEngine2"),
      imgEngine3(Picture1, "imgEngine3"), imgEngine4(Picture1, "imgEngine4"),
      imgEngine5(Picture1, "imgEngine5"), imgEngineFail(Picture1, "imgEngineFail"),
      imgStageIgnition(Picture1, "imgStageIgnition"),
      // Panel 2
      imgCSM2bf(Picture2, "imgCSM2bf"), imgCSM2w(Picture2, "imgCSM2w"),
      imgMAlarm(Picture2, "imgMAlarm"), EmergencyCover(Picture2, "EmergencyCover"),
      Update(Picture2, "Update"), Remarks(Update, "Remarks"), MissStat(Update, "MissStat"),
      ReentryScreen(Picture2, "ReentryScreen"), REButton(ReentryScreen, "REButton"),
      csmtilt(ReentryScreen, "csmtilt"), reentlab(ReentryScreen, "reentlab"),
      reentval(ReentryScreen, "reentval"), Temp(ReentryScreen, "Temp"), Geez(ReentryScreen, "Geez"),
      Glable(ReentryScreen, "Glable"), clable(ReentryScreen, "clable"),
      spsdisplay(Picture2, "spsdisplay"), spsdata(spsdisplay, "spsdata"),
      gimbalAngles(Picture2, "gimbalAngles"), GimbAData(gimbalAngles, "GimbAData"),
      RadarScrn(Picture2, "RadarScrn"), radarData(RadarScrn, "radarData"),
      ECSdisplay(Picture2, "ECSdisplay"), EcsData(ECSdisplay, "EcsData"), CSD(Picture2, "CSD"),
      CompData(CSD, "CompData"), GNCS(Picture2, "GNCS"), inputcsm(Picture2, "inputcsm"),
      gimblerateX(inputcsm, "gimblerateX"), gimblerateY(inputcsm, "gimblerateY"),
      csminput(inputcsm, "csminput"), radar(Picture2, "radar"),
      // Panel 3
      imgCSM3bf(Picture3, "imgCSM3bf"), imgCSM3w(Picture3, "imgCSM3w"), gCSM3(Picture3, "gCSM3"),
      RadioPrime(Picture3, "RadioPrime"), RadioSecond(Picture3, "RadioSecond"),
      imgfreq(Picture3, "imgfreq"), imgchan1(Picture3, "imgchan1"), imgfreq2(Picture3, "imgfreq2"),
      imgchan2(Picture3, "imgchan2"), imgCSM3Aos(Picture3, "imgCSM3Aos"),
      FeedBack(Picture3, "FeedBack"), cmdExit(Picture3, "cmdExit"), prog_(prog) {
    setCaption("Taurel 9 Mission Simulation");
    setWidth(9510);
    setHeight(7155);
    setBackColor(plat::fromVbColor(0xC0C0C0));

    // The panels hold their pictures; panel 3 is the one in front whenever the console loads,
    // since every load happens with ConsoleView 3.
    Picture1.setPicture(panelPicture(1));
    Picture2.setPicture(panelPicture(2));
    Picture3.setPicture(panelPicture(3));
    Picture1.setVisible(false);
    Picture2.setVisible(false);

    // Panel 1
    addRange(imgCSM1bf, 0, 13);
    // Matches a closed jettison cover: csm1jett_Click shows these three when the cover opens.
    for (int i : {1, 3, 5}) imgCSM1bf(i).setVisible(false);
    lesabort.setVisible(false);
    // A top value of 105 is why the read-out below needs a hundreds cell: units 5, tens 0,
    // hundreds 1.
    Thrust.setMax(105);
    Thrust.setLargeChange(10);
    addRange(Thrustdig, 0, 2);
    addRange(imgCSM1td, 0, 3);
    axis.setCaption("  Z axis");
    axis.setFontBold(true);
    axis.setBackStyle(plat::kBackTransparent);
    axis.setForeColor(0xFFFFFFFFu);
    addRange(gCSM1, 0, 4);
    addRange(imgCSM1mc, 0, 5);
    addRange(imgCSM1alt, 0, 5);
    addRange(imgCSM1vel, 0, 5);
    addRange(imgCSM1pr, 0, 3);
    addRange(imgCSM1yr, 0, 3);
    addRange(imgCSM1rr, 0, 3);
    lblALT.setCaption("___ 360 ft");
    lblALT.setForeColor(plat::fromVbColor(0x0000FF));
    lblALT.setBackStyle(plat::kBackTransparent);
    lblALT.setFontBold(true);
    lblALT.setVisible(false);
    yellowDot.setVisible(false);
    imgVelocityDisplay.setVisible(false);
    imgVelocityDisplay.setEnabled(false);
    addRange(VWarning, 0, 1);
    for (plat::Image* lamp : {&imgEngine1, &imgEngine2, &imgEngine3, &imgEngine4, &imgEngine5,
                              &imgEngineFail, &imgStageIgnition})
        lamp->setVisible(false);

    // Panel 2
    addRange(imgCSM2bf, 0, 39);
    addRange(imgCSM2w, 0, 19);
    imgMAlarm.setVisible(false);
    for (plat::PictureBox* screen : {&Update, &ReentryScreen, &spsdisplay, &gimbalAngles,
                                     &RadarScrn, &ECSdisplay, &CSD, &GNCS, &inputcsm})
        centreScreen(*screen);
    Update.setVisible(false);
    screenLabel(Remarks);
    screenLabel(MissStat);
    // Has to come before placeControls, which reads the scale mode of each control's container to
    // choose between twips and pixels.
    ReentryScreen.setScaleMode(plat::kScalePixels);
    addRange(REButton, 0, 1);
    REButton(0).setCaption("<");
    REButton(1).setCaption(">");
    for (plat::Label* l : {&reentlab, &reentval, &Geez, &Glable, &clable}) screenLabel(*l);
    addRange(Temp, 0, 1);
    screenLabels(Temp);
    Glable.setCaption("G LOAD");
    Geez.setCaption("0.0");
    clable.setCaption("CORRIDOR");
    Temp(0).setCaption("Temp");
    reentlab.setCaption("Entry Corridor Error");
    // Set after the screenLabel loop, which would otherwise turn it back to the page's text
    // colour. QBasic colour 12 is light red.
    reentlab.setForeColor(plat::qbColor(12));
    // The names of the read-outs and the warning in a smaller face, to fit the screen's corners.
    for (plat::Label* l : {&Glable, &clable, &Temp(0), &reentlab}) l->setFontSize(7);
    addRange(spsdata, 0, 23);
    screenLabels(spsdata);
    addRange(GimbAData, 0, 7);
    screenLabels(GimbAData);
    // The numbering has gaps: 1 and 3 do not exist, so a walk over this array goes through
    // indices() rather than counting from 0 to 6.
    for (int i : {0, 2, 4, 5, 6}) radarData.add(i);
    screenLabels(radarData);
    addRange(EcsData, 0, 17);
    screenLabels(EcsData);
    addRange(CompData, 0, 15);
    screenLabels(CompData);
    for (const DesignCaption& c : kDesignCaptions) (this->*c.labels)(c.index).setCaption(c.caption);
    // The target arrow stands for the CSM at the head of the scope.
    radarData(4).setFontSize(18);
    radarData(4).setAlignment(plat::kAlignCenter);
    radarData(6).setAlignment(plat::kAlignCenter);
    // A page gets its art only if a control of that name exists and is a PictureBox. The cast
    // gives null for anything else, and the page is passed over without an error.
    for (std::string_view page : art::drawnCentrePages())
        if (auto* box = dynamic_cast<plat::PictureBox*>(findControl(std::string(page))))
            box->setPicture(std::make_shared<const plat::Surface>(art::drawCentrePage(page)));
    inputcsm.setVisible(false);
    inputcsm.setPicture(std::make_shared<const plat::Surface>(art::drawCsmKeypadScreen()));
    for (plat::TextBox* box : {&gimblerateX, &gimblerateY}) {
        box->setText("0.00");
        // The boxes are hidden on their own account, so showing inputcsm does not by itself reveal
        // them.
        box->setVisible(false);
        box->setBackColor(kScreenBack);
        box->setFontBold(true);
    }
    addRange(csminput, 0, 13);
    // The legend is read straight through padKey's result, so kCSMKeys must have an entry for each
    // of the fourteen indices; a key added here needs one there too.
    for (int k : csminput.indices())
        csminput(k).setPicture(
            std::make_shared<const plat::Surface>(art::drawCsmPadKey(k, controls::padKey(controls::kCSMKeys, k)->legend)));

    // Panel 3
    addRange(imgCSM3bf, 0, 32);
    addRange(imgCSM3w, 0, 11);
    for (int i : imgCSM3w.indices()) imgCSM3w(i).setVisible(false);
    addRange(gCSM3, 0, 11);
    addRange(imgfreq, 0, 3);
    addRange(imgchan1, 0, 2);
    addRange(imgfreq2, 0, 3);
    addRange(imgchan2, 0, 2);
    imgCSM3Aos.setVisible(false);
    FeedBack.setBackColor(plat::fromVbColor(0x404040));
    FeedBack.setForeColor(0xFFFFFFFFu);
    FeedBack.setFontSize(9.75);
    FeedBack.setFontBold(true);
    FeedBack.setVisible(false);
    // Hidden and disabled are separate states, and both have to be undone before the crew can type
    // a reply.
    FeedBack.setEnabled(false);
    cmdExit.add(1).setCaption("Exit");
    cmdExit(1).setFontBold(true);
    cmdExit.onClick = [this](int Index) { cmdExit_Click(static_cast<int16_t>(Index)); };
    // The design values above are set before these four calls attach their handlers, so setting
    // one cannot run them. A new starting value belongs above this point.
    bindSwitchPresses();
    bindRadiosAndReplies();
    bindBurnControls();
    bindCovers();

    for (plat::ControlArray<plat::Gauge>* gauges : {&gCSM1, &gCSM3}) {
        for (int i : gauges->indices()) {
            (*gauges)(i).setStyle(plat::kGaugeVertical);
            (*gauges)(i).setBackColor(kGaugeWell);
        }
    }

    // A closed cover lies over what it guards and takes the clicks aimed at it; the launch-escape
    // button lies over its cover's frame, shown once the cover is open.
    csm1jett.setPicture(coverPicture(art::CoverPicture::JettisonClosed));
    ECovr2.setPicture(coverPicture(art::CoverPicture::LesClosed));
    EmergencyCover.setPicture(coverPicture(art::CoverPicture::SafetyClosed));
    // Zero means the front of the container. ECovr2 is left where it is, so that lesabort, raised
    // below, ends up above it.
    csm1jett.ZOrder(0);
    EmergencyCover.ZOrder(0);
    lesabort.ZOrder(0);

    // The next two passes find controls by name and index, so an array element added after them
    // would miss its lamp picture and its place.
    showLitLamps();
    placeControls();
    endDesign();
}

// Each lamp carries its lit face; the systems model lights it by showing it.
void frmLunarForm::showLitLamps() {
    for (const art::ControlPlace& p : art::csmLayout()) {
        if (p.panel < 1 || p.panel > 3 || !art::isCsmLamp(p.name)) continue;
        // The lookup can fail in two ways, no such control or one that is not an Image. Both come
        // out as null and the entry is skipped.
        auto* lamp = dynamic_cast<plat::Image*>(findControl(std::string(p.name), p.index));
        if (lamp != nullptr)
            lamp->setPicture(
                std::make_shared<const plat::Surface>(art::drawCsmLamp(p.name, p.index)));
    }
}

// Every control at its place in the console layout; a control inside a screen drawn in pixels
// takes its place in pixels.
void frmLunarForm::placeControls() {
    // A layout entry with no matching control is skipped, and a control with no entry is not
    // moved.
    for (const art::ControlPlace& p : art::csmLayout()) {
        plat::Control* c = findControl(std::string(p.name), p.index);
        if (c == nullptr) continue;
        // Layout places are in twips. In a pixel-scaled container all four values are divided by
        // kTwipsPerPixel: at 15 twips to a pixel, for example, a left of 300 would become 20.
        // Otherwise the divisor is 1 and they pass unchanged. The unit comes from the direct
        // container, so the labels inside ReentryScreen are converted, while ReentryScreen itself
        // goes by the scale of Picture2.
        const double unit = c->container().ScaleMode() == plat::kScalePixels
                                ? static_cast<double>(art::kTwipsPerPixel)
                                : 1.0;
        c->Move(p.left / unit, p.top / unit, p.width / unit, p.height / unit);
    }
}
