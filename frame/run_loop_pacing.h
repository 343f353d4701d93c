#pragma once
// The pace of the run loop and of its hold prompts.
#include <cstdint>

#include "platform/toolkit/application.h"

// Passes a second: the per-pass read-outs, the shake and the lamp blink were tuned to about
// this rate (the LM descent read-out reaches zero as the timeline stops it).
inline constexpr int kRunLoopPassRate = plat::kDefaultPassRate;
// Master ticks between two prompts of one hold.
inline constexpr int32_t kHoldPromptTicks = 5;
