// Standard Base64 (RFC 4648, with padding).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::string Base64Encode(std::span<const std::uint8_t> bytes);
// Nothing for malformed text: a wrong length, a character outside the alphabet, or misplaced padding.
std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text);

}  // namespace engine
