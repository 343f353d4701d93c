#pragma once
// The reply box of either console and the AOS lamp beside it: the lamp opens an empty box, a
// second click or Enter sends what was typed to mission control. A reply is plain printable
// text (32..126) of at most 40 characters; Backspace edits, every other key is dropped.
#include <cstdint>
#include <functional>

#include "frame/mission_state.h"
#include "platform/toolkit/controls.h"

class Timeline;

namespace controls {

inline constexpr int kReplyMaxLength = 40;

// What the box keeps of a typed key (the box itself takes Backspace).
bool keepsReplyKey(int16_t KeyAscii);

// The click on the AOS lamp: the box's text becomes the reply; an open box closes and the reply
// goes to the parser, a closed one opens empty and takes the focus, sending nothing.
void aosLampClick(MissionState& S, plat::TextBox& box, Timeline& timeline);

// A key typed into the box: Enter is taken and `send` runs; a key the box does not keep
// becomes 0 (dropped); any other key goes to the box unchanged.
void replyKeyPress(int16_t& KeyAscii, const std::function<void()>& send);

// Binds a console's lamp and box: clicks, keys and the length limit.
void bindReplyBox(plat::Image& lamp, plat::TextBox& box, std::function<void()> lampClick,
                  std::function<void(int16_t&)> keyPress);

} // namespace controls
