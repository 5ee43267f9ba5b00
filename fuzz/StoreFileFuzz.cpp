// The preference store file: any text is refused (with a reason) or decoded without a fault, and the values it
// decodes to are written and read back unchanged.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/PreferenceStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string why;
    const auto values = engine::PreferenceStore::Decode(text, why);
    if (!values) {
        if (why.empty()) std::abort();
        return 0;
    }
    const auto again = engine::PreferenceStore::Decode(engine::PreferenceStore::Encode(*values), why);
    if (!again || *again != *values) std::abort();
    return 0;
}
