// SdlFonts: font faces found through fontconfig (or a font file under content/), opened with SDL_ttf at each
// pixel size that is drawn, with the measurements that text layout asks for.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/graphics/RenderBackend.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class SdlFonts {
public:
    SdlFonts();
    ~SdlFonts();
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    // The font at a pixel size, or null (with an error logged once) when no font file can be found or opened.
    TTF_Font* Get(const FontFace& face, int pixelSize);
    float Measure(const FontFace& face, int pixelSize, std::string_view utf8);
    LineMetrics Metrics(const FontFace& face, int pixelSize);

    // The font file for a face: its own file, else fontconfig's best match; empty when nothing matches.
    static std::string FindFontFile(const FontFace& face);

private:
    struct FaceLess {
        bool operator()(const FontFace& a, const FontFace& b) const;
    };
    std::string FileFor(const FontFace& face);
    TTF_Font* Open(const FontFace& face, int pixelSize);

    std::map<std::string, std::string> files_;                      // face key -> file
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;        // (file, size) -> font, each opened once
    std::map<FontFace, std::map<int, TTF_Font*>, FaceLess> faces_;  // face -> size -> font, no key built
    std::map<TTF_Font*, std::map<std::string, float, std::less<>>> advances_;  // measured strings
};

}  // namespace engine
