// The device language read from locale names.
#include <gtest/gtest.h>

#include "engine/core/DeviceLanguage.h"

namespace {

TEST(DeviceLanguageTest, LocaleNamesGiveTheirLanguageCode) {
    // A code ends at an underscore, hyphen, dot, at sign or colon, so "ru:en" gives its first
    // language. Three letters are allowed, capitals become lower case, and a digit as in "e1_X"
    // spoils the code.
    const std::pair<const char*, const char*> cases[] = {
        {"ru_RU.UTF-8", "ru"}, {"en_GB", "en"}, {"de", "de"},    {"pt-BR", "pt"}, {"sr@latin", "sr"},
        {"fil_PH", "fil"},     {"C", ""},       {"POSIX", ""},   {"", ""},        {"C.UTF-8", ""},
        {"e1_X", ""},          {"ru:en", "ru"}, {"EN_us", "en"},
    };
    for (auto& [locale, code] : cases)
        EXPECT_EQ(engine::EnvironmentDeviceLanguage::CodeOfLocale(locale), code) << locale;
}

}  // namespace
