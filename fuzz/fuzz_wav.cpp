// libFuzzer target for the WAV check every sound passes before a mixer sees it: any input must
// be refused or accepted within the limits, its samples inside the input, never a crash.
//   cmake --build build-fuzz --target fuzz_wav && ./build-fuzz/fuzz_wav -max_total_time=30
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/sound/wav_info.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto info = plat::checkWav(data, size);
    if (!info) return 0;
    const uint64_t end = uint64_t{info->dataOffset} + info->dataBytes;
    if (end > size || info->dataBytes == 0 || info->sampleRate < plat::kMinWavRate ||
        info->sampleRate > plat::kMaxWavRate || info->channels < 1 || info->channels > 2 ||
        info->byteRate != info->sampleRate * info->channels * (info->bitsPerSample / 8u) ||
        info->durationMicros() < 0)
        std::abort();
    return 0;
}
