// Without libFuzzer (a gcc build): runs a fuzz target on every file of the folders and files
// named on its command line and on a fixed series of variations of them (-runs=N of them, 3000
// unless given), so that each target
// runs in every build of the suite, under the sanitizers too. Exit status 0 when no input made
// the target abort (an abort ends the run at once, as under libFuzzer).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

constexpr int kDefaultVariations = 3000;
constexpr uint32_t kSeed = 25;

using Bytes = std::vector<uint8_t>;

Bytes readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// One to eight of: a byte changed, inserted or dropped, a stretch repeated, the end cut off.
Bytes vary(Bytes b, std::mt19937& rng) {
    auto upTo = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n)(rng); };
    const int edits = 1 + static_cast<int>(upTo(7));
    for (int e = 0; e < edits; ++e) {
        switch (upTo(4)) {
        case 0:
            if (!b.empty()) b[upTo(b.size() - 1)] = static_cast<uint8_t>(rng());
            break;
        case 1:
            b.insert(b.begin() + static_cast<std::ptrdiff_t>(upTo(b.size())),
                     static_cast<uint8_t>(rng()));
            break;
        case 2:
            if (!b.empty()) b.erase(b.begin() + static_cast<std::ptrdiff_t>(upTo(b.size() - 1)));
            break;
        case 3:
            if (!b.empty() && b.size() < 1 << 16) {
                const size_t from = upTo(b.size() - 1),
                             n = 1 + upTo(std::min<size_t>(64, b.size() - from - 1));
                const Bytes stretch(b.begin() + static_cast<std::ptrdiff_t>(from),
                                    b.begin() + static_cast<std::ptrdiff_t>(from + n));
                b.insert(b.begin() + static_cast<std::ptrdiff_t>(upTo(b.size())), stretch.begin(),
                         stretch.end());
            }
            break;
        default:
            b.resize(upTo(b.size()));
        }
    }
    return b;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<Bytes> corpus = {Bytes{}};
    int variations = kDefaultVariations;
    for (int i = 1; i < argc; ++i) {
        if (std::sscanf(argv[i], "-runs=%d", &variations) == 1) continue;
        const std::filesystem::path p = argv[i];
        std::error_code ec;
        if (std::filesystem::is_directory(p, ec)) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(p, ec))
                if (entry.is_regular_file()) corpus.push_back(readFile(entry.path()));
        } else if (std::filesystem::is_regular_file(p, ec)) {
            corpus.push_back(readFile(p));
        } else {
            std::fprintf(stderr, "no corpus at %s\n", argv[i]);
            return 2;
        }
    }
    for (const Bytes& b : corpus) LLVMFuzzerTestOneInput(b.data(), b.size());
    std::mt19937 rng(kSeed);
    for (int i = 0; i < variations; ++i) {
        const Bytes b = vary(corpus[rng() % corpus.size()], rng);
        LLVMFuzzerTestOneInput(b.data(), b.size());
    }
    std::printf("%zu corpus inputs and %d variations: no fault\n", corpus.size(), variations);
    return 0;
}
