// Sprite assets: reading the image reference and checking it against the PNG file.
#include "engine/graphics/Sprite.h"

#include <fstream>

#include "engine/core/Content.h"

namespace engine {

bool ReadPngSize(const std::filesystem::path& file, Vec2Int& size) {
    std::ifstream in(file, std::ios::binary);
    // Eight signature bytes, then the first chunk's length and type (4 bytes each), then width at
    // 16 and height at 20. A shorter file fails the read and leaves size untouched.
    unsigned char header[24] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return false;
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (int i = 0; i < 8; ++i)
        if (header[i] != kSignature[i]) return false;
    // PNG stores numbers with the high byte first: 00 00 01 40 gives 320. A set top bit comes out
    // negative, which the final test rejects.
    auto be32 = [&](int at) {
        return static_cast<int>((header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) |
                                header[at + 3]);
    };
    size = {be32(16), be32(20)};
    return size.x > 0 && size.y > 0;
}

void Sprite::Read(FieldReader& r) {
    r.Required("image", image);
    const bool hasRect = r.Field("rect", rect);
    r.Field("pivot", pivot);
    r.Field("pixelsPerUnit", pixelsPerUnit);
    // worldSize() divides by this. Reading goes on after the error, so problems with the image are
    // reported in the same pass.
    if (pixelsPerUnit <= 0) r.Error("pixelsPerUnit", "must be above 0");
    if (image.empty()) return;
    const Content* content = r.context().content;
    imagePath = content ? content->root() / image : std::filesystem::path(image);
    if (!ReadPngSize(imagePath, imageSize)) {
        r.Error("image", "no PNG image at \"" + image + "\"");
        return;
    }
    // Without a rect the whole image is filled in, so width() and height() need no special case. A
    // given rect may touch the edges: in a 64x32 image [48, 0, 16, 32] passes, as 48 + 16 = 64,
    // but an x of 49 is an error.
    if (!hasRect) {
        rect = {0, 0, imageSize.x, imageSize.y};
    } else if (rect[2] <= 0 || rect[3] <= 0 || rect[0] < 0 || rect[1] < 0 ||
               rect[0] + rect[2] > imageSize.x || rect[1] + rect[3] > imageSize.y) {
        r.Error("rect", "lies outside the " + std::to_string(imageSize.x) + "x" +
                            std::to_string(imageSize.y) + " image \"" + image + "\"");
    }
}

ENGINE_ASSET(Sprite);

}  // namespace engine
