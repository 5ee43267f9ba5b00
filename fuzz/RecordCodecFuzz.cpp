// The record codec of the stored profile: any bytes are refused (with a reason) or decoded without a fault,
// and a decoded record encodes to bytes that decode and encode again to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "game/foundation/records/RecordCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const game::RecordCodec::Decoded decoded = game::RecordCodec::Decode(std::span(data, size));
    if (!decoded.record) {
        if (decoded.error.empty()) std::abort();
        return 0;
    }
    const auto bytes = game::RecordCodec::Encode(*decoded.record);
    const game::RecordCodec::Decoded again = game::RecordCodec::Decode(bytes);
    if (!again.record || game::RecordCodec::Encode(*again.record) != bytes) std::abort();
    return 0;
}
