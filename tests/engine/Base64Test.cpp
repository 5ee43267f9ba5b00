// Base64 round-trips any bytes and refuses malformed text.
#include <gtest/gtest.h>

#include "engine/core/Base64.h"
#include "engine/core/Random.h"

namespace {

TEST(Base64Test, RoundTripsAnyBytes) {
    engine::Random rng(7);
    // Lengths 0 to 69 meet every remainder modulo 3 many times, so texts with no, one and two
    // padding characters are all tried.
    for (size_t len = 0; len < 70; ++len) {
        std::vector<std::uint8_t> bytes(len);
        for (auto& b : bytes) b = static_cast<std::uint8_t>(rng.NextUInt());
        const std::string text = engine::Base64Encode(bytes);
        EXPECT_EQ(text.size() % 4, 0u);
        EXPECT_EQ(engine::Base64Decode(text), std::optional(bytes)) << len;
    }
    const std::string hello = "hello";
    EXPECT_EQ(engine::Base64Encode({reinterpret_cast<const std::uint8_t*>(hello.data()), hello.size()}),
              "aGVsbG8=");
}

TEST(Base64Test, RefusesMalformedText) {
    // The last two have valid characters and length but stray bits: the 9 in "aGVsbG9=" is 61,
    // binary 111101, and its two lowest bits belong to no byte.
    for (const char* bad : {"a", "abc", "ab=c", "a===", "====", "ab$d", "aGVsbG8=aGVs", "aGVsbG9=", "aB=="}) {
        EXPECT_FALSE(engine::Base64Decode(bad).has_value()) << bad;
    }
    EXPECT_TRUE(engine::Base64Decode("").has_value());
}

}  // namespace
