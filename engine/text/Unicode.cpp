// NFC normalisation through utf8proc.
#include "engine/text/Unicode.h"

#include <utf8proc.h>

#include <cstdlib>

namespace engine {

std::string NormalizeNfc(std::string_view utf8) {
    utf8proc_uint8_t* out = nullptr;
    // Composing merges a base letter and its mark: "e" followed by U+0301, three bytes, becomes
    // the two bytes of U+00E9.
    const auto options = static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE);
    const utf8proc_ssize_t n = utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(utf8.data()),
                                            static_cast<utf8proc_ssize_t>(utf8.size()), &out, options);
    if (n < 0) return std::string(utf8);
    std::string result(reinterpret_cast<char*>(out), static_cast<size_t>(n));
    // utf8proc allocates the buffer with malloc and leaves it to the caller, so it is freed once
    // copied.
    std::free(out);
    return result;
}

int Utf16Length(std::string_view utf8) {
    int units = 0;
    const auto* p = reinterpret_cast<const utf8proc_uint8_t*>(utf8.data());
    utf8proc_ssize_t left = static_cast<utf8proc_ssize_t>(utf8.size());
    while (left > 0) {
        utf8proc_int32_t cp = 0;
        utf8proc_ssize_t n = utf8proc_iterate(p, left, &cp);
        // An invalid byte counts as one replacement character, and stepping over it keeps the loop
        // moving.
        if (n <= 0) n = 1, cp = 0xfffd;
        // Code points beyond U+FFFF need a surrogate pair.
        units += cp >= 0x10000 ? 2 : 1;
        p += n;
        left -= n;
    }
    return units;
}

}  // namespace engine
