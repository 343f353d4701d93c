/*
 * Hands queued input over in one batch per poll, in posting order, and builds the Platform from
 * the backend's own parts.
 */
#include "platform/headless/headless_backend.h"

namespace plat {

void HeadlessDisplay::pollInput(std::vector<InputEvent>& out) {
    if (queue_.empty()) return;
    out.insert(out.end(), queue_.begin(), queue_.end());
    queue_.clear();
}

// Members are initialised in declaration order, so clock_ and trace_ exist before the parts built
// on them.
HeadlessBackend::HeadlessBackend(uint32_t seed, Display* shownOn)
    : mixer_(&trace_, &clock_), processes_(clock_, trace_), messageBoxes_(clock_, trace_),
      random_(seed), platform_{clock_,    shownOn ? *shownOn : display_,
                               mixer_,    processes_,
                               joystick_, messageBoxes_,
                               drives_,   pictures_,
                               random_,   trace_} {}

} // namespace plat
