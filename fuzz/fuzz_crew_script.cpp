// libFuzzer target for the crew-script reader: any bytes must be read without a crash, every
// command kept must hold numbers within their ranges, and the script must read the same however
// it is cut into pieces.
//   cmake --build build-fuzz --target fuzz_crew_script && ./build-fuzz/fuzz_crew_script
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/headless/crew_script.h"

namespace {

constexpr double kRun = 600;

bool inRange(const plat::CrewCommand& c) {
    using When = plat::CrewCommand::When;
    const bool time = c.when == When::At ? c.time >= 0 && c.time <= kRun
                                         : std::fabs(c.time) <= plat::kMaxCrewClock;
    return std::isfinite(c.time) && time && c.line >= 1 && c.line <= plat::kMaxCrewScriptLines &&
           c.index >= -1 && c.index <= plat::kMaxCrewIndex && c.x >= 0 &&
           c.x <= plat::kMaxCrewAxis && c.y >= 0 && c.y <= plat::kMaxCrewAxis && c.buttons >= 0 &&
           c.buttons <= plat::kMaxCrewButtons && c.source.size() <= plat::kMaxCrewLineBytes;
}

bool same(const plat::CrewCommand& a, const plat::CrewCommand& b) {
    return a.line == b.line && a.when == b.when && a.time == b.time && a.op == b.op &&
           a.form == b.form && a.control == b.control && a.index == b.index && a.text == b.text &&
           a.value == b.value && a.up == b.up && a.source == b.source;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const plat::CrewScript whole = plat::parseCrewScript(text, kRun);
    for (const plat::CrewCommand& c : whole.commands)
        if (!inRange(c)) std::abort();

    plat::CrewScriptReader reader(kRun);
    const size_t piece = size == 0 ? 1 : 1 + data[0] % 13;
    for (size_t at = 0; at < size; at += piece) reader.feed(text.substr(at, piece));
    const plat::CrewScript pieces = reader.finish();
    if (pieces.errors != whole.errors || pieces.commands.size() != whole.commands.size())
        std::abort();
    for (size_t i = 0; i < whole.commands.size(); ++i)
        if (!same(whole.commands[i], pieces.commands[i])) std::abort();
    return 0;
}
