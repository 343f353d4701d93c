#pragma once
// The test harness: an Application over a HeadlessBackend, actions scheduled on virtual time or
// on conditions, and scripted input addressed by form, control name and index.
//
// Programs that do not loop by themselves are driven with runFor/runUntil, which call doEvents.
// A program that loops forever inside its own code is started with run(): a pass hook throws
// HarnessStop once the stop condition or the time limit holds, and run() catches it (and
// ProgramEnd, the program's own End).
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/toolkit/application.h"

namespace plat {

class Control;
class Form;

struct HarnessStop : std::exception {
    const char* what() const noexcept override { return "harness stop"; }
};

class Harness {
public:
    // `shownOn`: see HeadlessBackend.
    explicit Harness(uint32_t seed = 1, Display* shownOn = nullptr);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    HeadlessBackend& backend() { return backend_; }
    Application& app() { return app_; }
    Platform& platform() { return backend_.platform(); }
    int64_t now() const { return app_.now(); }

    // Runs `action` in the first pass at or after virtual time `micros`.
    void at(int64_t micros, std::function<void()> action);
    // Runs `action` once, in the first pass in which `condition` holds (checked every pass until
    // then, and never again after).
    void when(std::function<bool()> condition, std::function<void()> action);

    // Pumps until `micros` of virtual time have passed.
    void runFor(int64_t micros);
    // Pumps until `condition` holds (true) or `limitMicros` have passed (false).
    bool runUntil(const std::function<bool()>& condition, int64_t limitMicros);

    enum class Outcome { Returned, Ended, Stopped, LimitReached };
    // Runs `programMain` until it returns, ends (ProgramEnd), `stopWhen` holds at a pass
    // (Stopped) or `limitMicros` of virtual time have passed (LimitReached).
    Outcome run(const std::function<void()>& programMain, int64_t limitMicros,
                std::function<bool()> stopWhen = {});

    // The control, or nullptr when the form or the control does not exist.
    Control* find(const std::string& form, const std::string& control, int index = -1) const;

    // A player's click: press and release at the control's centre through the desktop's
    // routing, so a hidden or covered control behaves as it would for the player. False when
    // the control does not exist.
    bool click(const std::string& form, const std::string& control, int index = -1);
    bool doubleClick(const std::string& form, const std::string& control, int index = -1);
    // A double click on the form's own surface, at the first point where no control lies over
    // it. False when the form is not shown or nothing of its surface is free.
    bool doubleClickForm(const std::string& form);
    // Fires the control's Click handler directly, whatever covers it (unit tests).
    bool invokeClick(const std::string& form, const std::string& control, int index = -1);
    // A click at desktop pixel (x, y).
    void clickAt(int x, int y, int button = 1);
    // Gives the control the focus and types `text` into the form in front; '\r' or '\n' is the
    // Enter key.
    bool type(const std::string& form, const std::string& control, const std::string& text,
              int index = -1);
    // A key press and release (the old key codes: 13 Enter, 27 Escape, 9 Tab, 37..40 arrows).
    void key(int keyCode, int shift = 0);
    // Sets a scroll bar's value, as a drag of the thumb that ends there (Change when it moves).
    bool setScroll(const std::string& form, const std::string& control, int index, int value);
    // A press on the upper (SpinUp) or lower (SpinDown) half of a spin button.
    bool spin(const std::string& form, const std::string& control, bool up, int index = -1);
    // Plugs the joystick in with this reading (0..65535 axes, button bits 0..3).
    void setJoystick(uint32_t x, uint32_t y, uint32_t buttons);
    // Message boxes are answered at once by the recorder; this acknowledges the oldest one not
    // yet acknowledged and is false when every shown box has been.
    bool dismissMessageBox();
    // The window's close button: an unload request to the form in front.
    void closeWindow();
    bool screenshot(const std::string& pngPath);

private:
    struct Conditional {
        std::function<bool()> condition;
        std::function<void()> action;
        bool done = false;
    };
    void onPass();
    void send(InputEvent e);
    void doubleClickAt(int x, int y);

    HeadlessBackend backend_;
    Application app_;
    std::multimap<int64_t, std::function<void()>> timed_; // equal times in the order given
    std::vector<Conditional> conditions_;
    int passDepth_ = 0; // onPass may be re-entered by an action that pumps
    int hookId_ = 0;
    size_t acknowledgedBoxes_ = 0;
};

} // namespace plat
