// Font assets and the default face.
#include "engine/graphics/Font.h"

#include "engine/core/Content.h"

namespace engine {

// A set file hides family and style. An empty style adds no trailing space, so a default face
// gives "DejaVu Sans".
std::string FontFace::Describe() const {
    if (!file.empty()) return file.filename().string();
    return style.empty() ? family : family + " " + style;
}

void Font::Read(FieldReader& r) {
    r.Field("family", face.family);
    r.Field("style", face.style);
    r.Field("lang", face.lang);
    std::string file;
    if (r.Field("file", file)) {
        const Content* content = r.context().content;
        face.file = content ? content->root() / file : std::filesystem::path(file);
        // With an error code the check returns false instead of throwing, so an unreadable path is
        // reported like a missing one.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(face.file, ec))
            r.Error("file", "no font file at \"" + file + "\"");
    }
}

const FontFace& FaceOf(const Font* font, const AssetDatabase* assets) {
    // Static because a reference is returned: it outlives the call, while the other results last
    // only as long as their font.
    static const FontFace kBuiltIn;
    if (font) return font->face;
    if (assets)
        if (const Font* def = assets->Get<Font>("fonts/Default")) return def->face;
    return kBuiltIn;
}

ENGINE_ASSET(Font);

}  // namespace engine
