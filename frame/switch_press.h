#pragma once
// The press protocol every switch of both consoles follows: the click, the toggle, the refusal
// of a switch-on without power, the picture, the report of a switch turned on to the
// crew-action gate, the momentary panel changes, and then the switch's own effect. Each console
// gives the rules of its panels; the order of the steps is the same for both.
#include <cstdint>

class Program;

class SwitchPressRules {
public:
    virtual ~SwitchPressRules() = default;

    // The press is ignored altogether, without the click (an LM panel without power).
    virtual bool ignored(int16_t /*panel*/, int16_t /*index*/) { return false; }
    // Steps that come before the click (the group resets that make a pressed member go on).
    virtual void beforeClick(int16_t /*panel*/, int16_t /*index*/) {}
    // Steps after the click, before the toggle; false ends the press there.
    virtual bool afterClick(int16_t /*panel*/, int16_t /*index*/) { return true; }
    // Turning the switch on is refused: the click has sounded and nothing changes.
    virtual bool refused(int16_t panel, int16_t index) = 0;
    // The panel a momentary panel-change switch shows; 0 for any other switch.
    virtual int16_t panelChangeTarget(int16_t panel, int16_t index) = 0;
    // Brings `to` in front; the panel-change switch of `from` is already off again.
    virtual void changePanel(int16_t from, int16_t to) = 0;
    // The switch's own effect, after its cell and picture have changed.
    virtual void effect(int16_t panel, int16_t index, bool turnedOn) = 0;
};

// Presses switch `index` of panel code `panel` (1..3 CSM, 4..6 LM). An index the panel has no
// switch image for is no switch: nothing happens.
void pressSwitch(Program& prog, int16_t panel, int16_t index, SwitchPressRules& rules);
