// Fonts: a face described by family and style (found through fontconfig by the drawing backend), or a font
// file under content/. A language may name its own font; texts without one use the default face.
//   {"type": "Font", "id": "fonts/Default", "family": "DejaVu Sans"}
//   {"type": "Font", "id": "fonts/Japanese", "family": "Noto Sans CJK JP", "lang": "ja"}
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Assets.h"

namespace engine {

struct FontFace {
    std::string family = "DejaVu Sans";
    std::string style;           // e.g. "Bold"; empty for the regular style
    std::string lang;            // a language the face must cover (fontconfig's "lang"), or empty
    std::filesystem::path file;  // a font file under content/, used instead of a lookup when set

    bool operator==(const FontFace&) const = default;
    std::string Describe() const;  // "DejaVu Sans Bold", or the file name
};

class Font : public DataAsset {
public:
    FontFace face;
    void Read(FieldReader& r) override;
};

// The face a text uses: its font's, else the "fonts/Default" asset's when the content has one, else DejaVu
// Sans.
const FontFace& FaceOf(const Font* font, const AssetDatabase* assets);

}  // namespace engine
