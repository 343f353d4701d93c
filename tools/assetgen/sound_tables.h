#pragma once
// The sounds of the drive as data: the spoken files with their words, the synthesized effects,
// and the hard-disk files copied into their asset-drive folders.
#include <vector>

#include "tools/assetgen/synth.h"

namespace assetgen {

struct VoiceLine {
    const char* dosPath;
    const char* words;
};
struct EffectFile {
    const char* dosPath;
    Effect effect;
};
struct MirrorFile {
    const char* fromDosPath;
    const char* toDosPath;
};

const std::vector<VoiceLine>& voiceLines();
const std::vector<EffectFile>& effectFiles();
const std::vector<MirrorFile>& mirrorFiles();

} // namespace assetgen
