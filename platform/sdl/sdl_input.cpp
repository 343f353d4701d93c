/*
 * Turns SDL events into the toolkit's input events, using small lookup functions for keys, buttons
 * and modifiers. translateEvent is the entry point for the display's polling loop and keeps no
 * state, so the caller has to supply the modifiers for mouse events. A lookup result of 0 means
 * there is no counterpart, and the press or release is then dropped instead of being passed on
 * with an empty code.
 */
#include "platform/sdl/sdl_input.h"

namespace plat {

int legacyKeyCode(SDL_Keycode key) {
    // SDL's letter keycodes are the lowercase characters, so SDLK_c gives 65 + 2 = 67, the code of
    // 'C', whether or not shift is held.
    if (key >= SDLK_a && key <= SDLK_z) return 65 + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return 48 + (key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return 112 + (key - SDLK_F1);
    // SDL places keypad 0 after keypad 9, so it falls outside this range and has its own case
    // below.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return 97 + (key - SDLK_KP_1);
    switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return 13;
    case SDLK_ESCAPE:
        return 27;
    case SDLK_BACKSPACE:
        return 8;
    case SDLK_TAB:
        return 9;
    case SDLK_SPACE:
        return 32;
    case SDLK_PAGEUP:
        return 33;
    case SDLK_PAGEDOWN:
        return 34;
    case SDLK_END:
        return 35;
    case SDLK_HOME:
        return 36;
    case SDLK_LEFT:
        return 37;
    case SDLK_UP:
        return 38;
    case SDLK_RIGHT:
        return 39;
    case SDLK_DOWN:
        return 40;
    case SDLK_INSERT:
        return 45;
    case SDLK_DELETE:
        return 46;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return 16;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
        return 17;
    case SDLK_LALT:
    case SDLK_RALT:
        return 18;
    case SDLK_PAUSE:
        return 19;
    case SDLK_CAPSLOCK:
        return 20;
    case SDLK_KP_0:
        return 96;
    case SDLK_KP_MULTIPLY:
        return 106;
    case SDLK_KP_PLUS:
        return 107;
    case SDLK_KP_MINUS:
        return 109;
    case SDLK_KP_PERIOD:
        return 110;
    case SDLK_KP_DIVIDE:
        return 111;
    case SDLK_NUMLOCKCLEAR:
        return 144;
    case SDLK_SCROLLLOCK:
        return 145;
    case SDLK_SEMICOLON:
        return 186;
    case SDLK_EQUALS:
        return 187;
    case SDLK_COMMA:
        return 188;
    case SDLK_MINUS:
        return 189;
    case SDLK_PERIOD:
        return 190;
    case SDLK_SLASH:
        return 191;
    case SDLK_BACKQUOTE:
        return 192;
    case SDLK_LEFTBRACKET:
        return 219;
    case SDLK_BACKSLASH:
        return 220;
    case SDLK_RIGHTBRACKET:
        return 221;
    case SDLK_QUOTE:
        return 222;
    default:
        return 0;
    }
}

int legacyMouseButton(Uint8 sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return 1;
    case SDL_BUTTON_RIGHT:
        return 2;
    case SDL_BUTTON_MIDDLE:
        return 4;
    default:
        return 0;
    }
}

// Unlike legacyMouseButton, this takes SDL's bit mask and can report several buttons at once: left
// and middle together give 1 + 4 = 5.
int legacyButtonMask(Uint32 state) {
    int mask = 0;
    if (state & SDL_BUTTON_LMASK) mask |= 1;
    if (state & SDL_BUTTON_RMASK) mask |= 2;
    if (state & SDL_BUTTON_MMASK) mask |= 4;
    return mask;
}

int legacyShift(Uint16 mod) {
    int shift = 0;
    // Each KMOD constant covers the left and right keys, so either one sets the bit.
    if (mod & KMOD_SHIFT) shift |= 1;
    if (mod & KMOD_CTRL) shift |= 2;
    if (mod & KMOD_ALT) shift |= 4;
    return shift;
}

std::optional<InputEvent> translateEvent(const SDL_Event& e, int mouseShift) {
    InputEvent out;
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        out.button = legacyMouseButton(e.button.button);
        // Extra buttons, such as the side ones, produce no event at all.
        if (out.button == 0) return std::nullopt;
        out.kind =
            e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::MouseDown : InputEvent::Kind::MouseUp;
        out.x = e.button.x;
        out.y = e.button.y;
        // The old toolkit reported every second press of a run as the double click.
        out.clicks = (e.button.clicks >= 2 && e.button.clicks % 2 == 0) ? 2 : 1;
        out.shift = mouseShift;
        return out;
    }
    case SDL_MOUSEMOTION:
        out.kind = InputEvent::Kind::MouseMove;
        out.x = e.motion.x;
        out.y = e.motion.y;
        // For a move this field holds a mask of held buttons, not the single button a press or
        // release reports.
        out.button = legacyButtonMask(e.motion.state);
        out.shift = mouseShift;
        return out;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // A key event carries its own modifiers, so mouseShift is not used here.
        out.shift = legacyShift(e.key.keysym.mod);
        out.kind = InputEvent::Kind::Key;
        out.keyCode = legacyKeyCode(e.key.keysym.sym);
        if (out.keyCode == 0) return std::nullopt;
        out.pressed = e.type == SDL_KEYDOWN;
        return out;
    // Typed characters arrive apart from key presses, so one keystroke can yield both a Key and a
    // Text event.
    case SDL_TEXTINPUT:
        out.kind = InputEvent::Kind::Text;
        out.text = e.text.text;
        if (out.text.empty()) return std::nullopt;
        return out;
    case SDL_QUIT:
        out.kind = InputEvent::Kind::Close;
        return out;
    // Closing the window and a general quit both end as Close; other window events are not input.
    case SDL_WINDOWEVENT:
        if (e.window.event != SDL_WINDOWEVENT_CLOSE) return std::nullopt;
        out.kind = InputEvent::Kind::Close;
        return out;
    default:
        return std::nullopt;
    }
}

} // namespace plat
