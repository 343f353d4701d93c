/*
 * Starts SDL, builds the services on top of it and bundles references to them as the Platform; a
 * failed start is recorded rather than thrown, so callers must check ok().
 */
#include "platform/sdl/sdl_backend.h"

#include <SDL.h>

namespace plat {

SdlBackend::Session::Session() {
    ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK | SDL_INIT_EVENTS) == 0;
    // Copied at once, because later SDL calls may replace the message.
    if (!ok) error = SDL_GetError();
}

SdlBackend::Session::~Session() {
    SDL_Quit();
}

SdlBackend::SdlBackend(const std::string& programFolder)
    : trace_(false), mixer_(&trace_, &clock_), processes_(&trace_, &clock_),
      messageBoxes_(display_.window(), &trace_, &clock_),
      drives_(DriveMap::fromEnvironment(programFolder)),
      random_(), platform_{clock_,        display_, mixer_,    processes_, joystick_,
                           messageBoxes_, drives_,  pictures_, random_,    trace_} {}

std::string SdlBackend::error() const {
    if (!session_.ok) return "SDL: " + session_.error;
    return display_.error();
}

} // namespace plat
