// The device's language setting, as a lower-case ISO 639 code ("en", "ru"); empty when unknown.
// A world service: world.Service<engine::DeviceLanguage>(). Desktop builds read the process locale; tests
// and tools set a fixed one.
#pragma once

#include <string>

namespace engine {

class DeviceLanguage {
public:
    virtual ~DeviceLanguage() = default;
    virtual std::string LanguageCode() const = 0;
};

// The user's locale from the environment, in POSIX order: LANGUAGE (its first entry), LC_ALL, LC_MESSAGES,
// LANG; "C" and "POSIX" mean no language.
class EnvironmentDeviceLanguage : public DeviceLanguage {
public:
    std::string LanguageCode() const override;
    // The language code of one locale name: "ru_RU.UTF-8" -> "ru"; "" for "C", "POSIX" or nonsense.
    static std::string CodeOfLocale(std::string_view locale);
};

class FixedDeviceLanguage : public DeviceLanguage {
public:
    explicit FixedDeviceLanguage(std::string code) : code_(std::move(code)) {}
    std::string LanguageCode() const override { return code_; }

private:
    std::string code_;
};

}  // namespace engine
