/*
 * Measures strings and blends them onto surfaces through SDL_ttf. The public functions strip
 * control characters, turn the font spec into a key of whole pixels and boldness, and take the one
 * mutex of a process-wide object that holds the open fonts, rendered runs and measured widths.
 * Drawing takes a run of coverage values from there, releases the lock, then clips and blends it
 * in the wanted colour, so one cached run serves text of any colour.
 */
#include "platform/graphics/text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace plat {

namespace {

constexpr int kMinPixels = 1, kMaxPixels = 400;
constexpr size_t kMaxCachedRuns = 4096;
constexpr size_t kMaxCachedRunBytes = size_t{32} * 1024 * 1024;
constexpr size_t kMaxCachedWidths = 16384;

// A rendered string: its coverage (0..255) per pixel, width x height.
struct Run {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;
};

struct FontKey {
    int pixels;
    bool bold;
    bool operator<(const FontKey& o) const {
        return std::tie(pixels, bold) < std::tie(o.pixels, o.bold);
    }
};

class TextSystem {
public:
    // The methods below don't lock; the caller holds this for the whole call and for as long as it
    // uses a returned TTF_Font, since reset closes the fonts.
    std::mutex mutex;

    // The font for this key, opened on first use; nullptr when there is none.
    TTF_Font* font(FontKey key) {
        if (!initialised_) {
            // Set before the attempt, so a failed TTF_Init is not retried on each call, but only
            // after reset.
            initialised_ = true;
            // SDL_ttf counts its users: this reference is held for the rest of the process.
            if (!ttfOk_) ttfOk_ = TTF_Init() == 0;
            const char* env = std::getenv("TAUREL_FONT_DIR");
            dir_ = (env != nullptr && *env != '\0') ? env : "/usr/share/fonts/truetype/dejavu";
            if (!dir_.empty() && dir_.back() != '/') dir_ += '/';
        }
        if (!ttfOk_) return nullptr;
        auto it = fonts_.find(key);
        if (it != fonts_.end()) return it->second;
        TTF_Font* f = nullptr;
        if (key.bold) f = TTF_OpenFont((dir_ + "DejaVuSans-Bold.ttf").c_str(), key.pixels);
        // Reached for a regular key, or when the bold file did not open; in that case SDL_ttf
        // thickens the regular face instead.
        if (f == nullptr) {
            f = TTF_OpenFont((dir_ + "DejaVuSans.ttf").c_str(), key.pixels);
            if (f != nullptr && key.bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
        }
        if (f != nullptr) TTF_SetFontHinting(f, TTF_HINTING_NORMAL);
        fonts_.emplace(key, f); // a missing font is remembered too, until resetTextCache
        return f;
    }

    // Returns the coverage of one string, rendering it on first use. The result is shared, so it
    // outlives a cache flush while a caller still draws from it. Null means no font, empty text or
    // a failed measurement or rendering, and is not cached.
    std::shared_ptr<const Run> run(FontKey key, const std::string& text) {
        const std::string id = cacheId(key, text);
        auto it = runs_.find(id);
        if (it != runs_.end()) return it->second;
        TTF_Font* f = font(key);
        if (f == nullptr || text.empty()) return nullptr;
        int w = 0, h = 0;
        if (TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0 || w <= 0) return nullptr;
        h = TTF_FontHeight(f);
        SDL_Surface* rendered =
            TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
        if (rendered == nullptr) return nullptr;
        // The text is rendered in opaque white, so the alpha byte alone carries the coverage; the
        // conversion guarantees that it sits in the top 8 bits.
        SDL_Surface* argb = rendered;
        if (rendered->format->format != SDL_PIXELFORMAT_ARGB8888)
            argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
        auto result = std::make_shared<Run>();
        if (argb != nullptr) {
            result->width = w;
            result->height = std::max(h, 0);
            result->coverage.assign(static_cast<size_t>(result->width) * result->height, 0);
            // The rendered surface may differ in size from the measured one; copying the overlap
            // keeps both buffers in bounds and leaves the rest at coverage 0.
            const int cw = std::min(w, argb->w), ch = std::min(result->height, argb->h);
            SDL_LockSurface(argb);
            for (int y = 0; y < ch; ++y) {
                const auto* src =
                    reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                      static_cast<size_t>(y) * argb->pitch);
                uint8_t* dst = result->coverage.data() + static_cast<size_t>(y) * w;
                for (int x = 0; x < cw; ++x) dst[x] = static_cast<uint8_t>(src[x] >> 24);
            }
            SDL_UnlockSurface(argb);
            // Without a conversion both pointers name the same surface, which must be freed just
            // once.
            if (argb != rendered) SDL_FreeSurface(argb);
        }
        SDL_FreeSurface(rendered);
        // The whole cache is dropped rather than single runs. The check comes before the insert,
        // so the byte total can pass the limit by one run until the next miss.
        if (runs_.size() >= kMaxCachedRuns || runBytes_ > kMaxCachedRunBytes) {
            runs_.clear();
            runBytes_ = 0;
        }
        runBytes_ += result->coverage.size() + id.size();
        runs_.emplace(id, result);
        return result;
    }

    int width(FontKey key, const std::string& text) {
        if (text.empty()) return 0;
        const std::string id = cacheId(key, text);
        auto it = widths_.find(id);
        if (it != widths_.end()) return it->second;
        TTF_Font* f = font(key);
        if (f == nullptr) return 0;
        int w = 0, h = 0;
        if (TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) w = 0;
        if (widths_.size() >= kMaxCachedWidths) widths_.clear();
        widths_.emplace(id, std::max(w, 0));
        return std::max(w, 0);
    }

    // Runs and widths go along with the fonts because they were made from them. ttfOk_ stays, so a
    // successful TTF_Init is not repeated, while clearing initialised_ makes the next font call
    // read the directory setting again.
    void reset() {
        for (auto& [key, f] : fonts_)
            if (f != nullptr) TTF_CloseFont(f);
        fonts_.clear();
        runs_.clear();
        widths_.clear();
        runBytes_ = 0;
        initialised_ = false;
    }

private:
    // The style letter ends the digits, which keeps keys distinct whatever the text: bold "5" at
    // 11 pixels is "11b5", regular "b5" is "11rb5".
    static std::string cacheId(FontKey key, const std::string& text) {
        std::string id = std::to_string(key.pixels);
        id += key.bold ? 'b' : 'r';
        id += text;
        return id;
    }

    bool initialised_ = false;
    bool ttfOk_ = false;
    std::string dir_;
    std::map<FontKey, TTF_Font*> fonts_;
    std::unordered_map<std::string, std::shared_ptr<const Run>> runs_;
    std::unordered_map<std::string, int> widths_;
    size_t runBytes_ = 0;
};

// Never destroyed: fonts stay open until the process ends, reachable for the leak checker.
TextSystem& textSystem() {
    static TextSystem* system = new TextSystem;
    return *system;
}

std::string printable(const std::string& utf8) {
    std::string out;
    out.reserve(utf8.size());
    // Bytes of multi-byte UTF-8 characters are 0x80 or more and must survive; the unsigned cast
    // keeps them from comparing as negative where char is signed. Dropping zero bytes also means
    // c_str() later passes the whole text.
    for (char c : utf8)
        if (static_cast<unsigned char>(c) >= 0x20) out += c;
    return out;
}

FontKey keyOf(const FontSpec& spec) {
    return FontKey{fontPixelSize(spec), spec.bold};
}

// Rounded division by 255 for sums up to 255 * 255: 127 gives 0, 128 gives (256 + 1) >> 8 = 1, and
// 65025 gives 255.
inline uint32_t div255(uint32_t v) {
    v += 128;
    return (v + (v >> 8)) >> 8;
}

} // namespace

// Converts points to pixels at 96 per inch, rounding half to even: 9.375 points is 12.5 pixels and
// gives 12, 10.125 is 13.5 and gives 14. NaN and minus infinity give the smallest size, plus
// infinity the largest.
int fontPixelSize(const FontSpec& spec) {
    const double px = spec.points * 96.0 / 72.0;
    if (!std::isfinite(px)) return px > 0 ? kMaxPixels : kMinPixels;
    const double clamped =
        std::clamp(px, static_cast<double>(kMinPixels), static_cast<double>(kMaxPixels));
    const double lower = std::floor(clamped), diff = clamped - lower;
    double r = lower;
    if (diff > 0.5)
        r = lower + 1;
    else if (diff == 0.5)
        r = std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
    return static_cast<int>(r);
}

// Measures the same filtered text that drawText renders, so dropped control characters add no
// width.
int textWidth(const std::string& utf8, const FontSpec& spec) {
    const std::string text = printable(utf8);
    TextSystem& sys = textSystem();
    std::lock_guard<std::mutex> lock(sys.mutex);
    return sys.width(keyOf(spec), text);
}

int lineHeight(const FontSpec& spec) {
    TextSystem& sys = textSystem();
    std::lock_guard<std::mutex> lock(sys.mutex);
    TTF_Font* f = sys.font(keyOf(spec));
    return f == nullptr ? 0 : std::max(TTF_FontHeight(f), 0);
}

bool fontsAvailable() {
    TextSystem& sys = textSystem();
    std::lock_guard<std::mutex> lock(sys.mutex);
    return sys.font(FontKey{11, false}) != nullptr;
}

void resetTextCache() {
    TextSystem& sys = textSystem();
    std::lock_guard<std::mutex> lock(sys.mutex);
    sys.reset();
}

void drawText(Surface& s, int x, int y, const std::string& utf8, const FontSpec& spec,
              Pixel color) {
    const std::string text = printable(utf8);
    if (text.empty() || s.empty()) return;
    std::shared_ptr<const Run> run;
    {
        TextSystem& sys = textSystem();
        std::lock_guard<std::mutex> lock(sys.mutex);
        run = sys.run(keyOf(spec), text);
    }
    // A run of width 0 is what the cache holds when the pixel conversion failed.
    if (!run || run->width <= 0 || run->height <= 0) return;
    // Clips in run coordinates, in 64 bits so that extreme positions cannot overflow. With x = -5,
    // a 20-pixel run and a 10-pixel surface, columns 5 to 14 remain and land on 0 to 9.
    const int64_t i0 = std::max<int64_t>(0, -static_cast<int64_t>(x));
    const int64_t i1 = std::min<int64_t>(run->width, static_cast<int64_t>(s.width()) - x);
    const int64_t j0 = std::max<int64_t>(0, -static_cast<int64_t>(y));
    const int64_t j1 = std::min<int64_t>(run->height, static_cast<int64_t>(s.height()) - y);
    if (i0 >= i1 || j0 >= j1) return;
    const uint32_t cr = (color >> 16) & 0xFFu, cg = (color >> 8) & 0xFFu, cb = color & 0xFFu;
    const Pixel solid = color | 0xFF000000u;
    for (int64_t j = j0; j < j1; ++j) {
        const uint8_t* cov = run->coverage.data() + static_cast<size_t>(j) * run->width + i0;
        Pixel* d = s.row(static_cast<int>(y + j)) + (x + i0);
        for (int64_t i = 0; i < i1 - i0; ++i) {
            const uint32_t a = cov[i];
            if (a == 0) continue;
            if (a == 255) {
                d[i] = solid;
                continue;
            }
            // The weights a and na add up to 255, so each sum stays within div255's range and each
            // channel within its byte.
            const uint32_t p = d[i], na = 255 - a;
            const uint32_t r = div255(cr * a + ((p >> 16) & 0xFFu) * na);
            const uint32_t g = div255(cg * a + ((p >> 8) & 0xFFu) * na);
            const uint32_t b = div255(cb * a + (p & 0xFFu) * na);
            d[i] = 0xFF000000u | (r << 16) | (g << 8) | b;
        }
    }
}

} // namespace plat
