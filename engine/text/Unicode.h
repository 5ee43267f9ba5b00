// Unicode helpers for text shown to the player.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// The text in Normalization Form C (composed characters); malformed UTF-8 comes back unchanged.
std::string NormalizeNfc(std::string_view utf8);
// The length of the text in UTF-16 code units (what a string length counts on platforms with UTF-16 strings).
int Utf16Length(std::string_view utf8);

}  // namespace engine
