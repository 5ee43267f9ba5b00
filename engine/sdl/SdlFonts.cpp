// Font lookup through fontconfig and glyph metrics through SDL_ttf.
#include "engine/sdl/SdlFonts.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <tuple>

#include "engine/core/Log.h"

namespace engine {

// A failed start is logged but not thrown, so the object still exists; fonts then fail to open and
// callers get the null font path.
SdlFonts::SdlFonts() {
    if (TTF_Init() != 0) Log::Error(std::string("Cannot start SDL_ttf: ") + TTF_GetError());
}

SdlFonts::~SdlFonts() {
    // fonts_ is the owner. faces_ and advances_ hold the same pointers, so closing through this
    // map closes each font once, and it must happen before TTF_Quit.
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    TTF_Quit();
}

std::string SdlFonts::FindFontFile(const FontFace& face) {
    if (!face.file.empty()) return face.file.string();
    // Loads the whole fontconfig setup on each call, which is slow; FileFor remembers the answer
    // per face.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return {};
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(face.family.c_str()));
    if (!face.style.empty())
        FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(face.style.c_str()));
    if (!face.lang.empty()) {
        FcLangSet* langs = FcLangSetCreate();
        FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>(face.lang.c_str()));
        FcPatternAddLangSet(pattern, FC_LANG, langs);
        FcLangSetDestroy(langs);
    }
    // Both substitutions have to run before the match: the first applies the configured aliases,
    // the second fills in what the pattern leaves open.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    std::string file;
    if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
        FcChar8* path = nullptr;
        // The path points into the match, so it is copied before the match is destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
            file = reinterpret_cast<const char*>(path);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return file;
}

// Empty results are stored too, so a missing font is searched for and logged once per key.
std::string SdlFonts::FileFor(const FontFace& face) {
    const std::string key = face.Describe() + "|" + face.lang + "|" + face.file.string();
    auto it = files_.find(key);
    if (it != files_.end()) return it->second;
    std::string file = FindFontFile(face);
    if (file.empty()) Log::Error("No font found for \"" + face.Describe() + "\"");
    files_[key] = file;
    return file;
}

bool SdlFonts::FaceLess::operator()(const FontFace& a, const FontFace& b) const {
    return std::tie(a.family, a.style, a.lang, a.file) < std::tie(b.family, b.style, b.lang, b.file);
}

TTF_Font* SdlFonts::Get(const FontFace& face, int pixelSize) {
    auto& sizes = faces_[face];
    if (auto it = sizes.find(pixelSize); it != sizes.end()) return it->second;
    return sizes[pixelSize] = Open(face, pixelSize);
}

// Faces that resolve to the same file share one font per size. A failed open is stored as null and
// not tried again.
TTF_Font* SdlFonts::Open(const FontFace& face, int pixelSize) {
    const std::string file = FileFor(face);
    if (file.empty()) return nullptr;
    auto key = std::make_pair(file, pixelSize);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
    if (!font) Log::Error("Cannot open the font " + file + ": " + TTF_GetError());
    fonts_[key] = font;
    return font;
}

float SdlFonts::Measure(const FontFace& face, int pixelSize, std::string_view utf8) {
    TTF_Font* font = Get(face, pixelSize);
    if (!font || utf8.empty()) return 0;
    // Widths are kept per opened font, so face and size need not be in the key. The map can search
    // by string_view, and a copy is made just for new text.
    auto& measured = advances_[font];
    if (auto it = measured.find(utf8); it != measured.end()) return it->second;
    const std::string text(utf8);
    int w = 0, h = 0;
    TTF_SizeUTF8(font, text.c_str(), &w, &h);
    measured.emplace(text, static_cast<float>(w));
    return static_cast<float>(w);
}

LineMetrics SdlFonts::Metrics(const FontFace& face, int pixelSize) {
    TTF_Font* font = Get(face, pixelSize);
    const float s = static_cast<float>(pixelSize);
    // Without a font, layout still gets usable proportions: size 20 gives ascent 16, descent 4 and
    // line height 24.
    if (!font) return {0.8f * s, 0.2f * s, 1.2f * s};
    // SDL_ttf reports the descent as a negative number; it is negated to match the positive one
    // above.
    return {static_cast<float>(TTF_FontAscent(font)), static_cast<float>(-TTF_FontDescent(font)),
            static_cast<float>(TTF_FontLineSkip(font))};
}

}  // namespace engine
