#pragma once
// SDL events in the old toolkit's terms: its key codes, button numbers and shift mask.
#include <SDL.h>
#include <optional>

#include "platform/toolkit/display.h"

namespace plat {

// The old toolkit's key code for an SDL key, 0 for a key it had no code for.
int legacyKeyCode(SDL_Keycode key);
// 1 left, 2 right, 4 middle; 0 for the other buttons.
int legacyMouseButton(Uint8 sdlButton);
// The buttons held during a move, as a mask of the numbers above.
int legacyButtonMask(Uint32 sdlButtonState);
// 1 shift, 2 ctrl, 4 alt.
int legacyShift(Uint16 sdlMod);

// The input event for one SDL event, or nothing for events the program does not see. Mouse
// coordinates are taken as they are: the renderer has already mapped them to desktop pixels.
// `mouseShift` is the shift mask for mouse events: the one in force when the event happened,
// which the caller follows through the key events in queue order.
std::optional<InputEvent> translateEvent(const SDL_Event& event, int mouseShift = 0);

} // namespace plat
