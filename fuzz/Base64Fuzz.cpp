// Base64 of stored values: any text is refused or decoded without a fault, and what is decoded encodes back to
// the very same text (one canonical form, so no two texts stand for one record).
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Base64.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto bytes = engine::Base64Decode(text))
        if (engine::Base64Encode(*bytes) != text) std::abort();
    return 0;
}
