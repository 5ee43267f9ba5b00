// LocalizedString: a text key with its text (the default text when collected from content).
#pragma once

#include <string>
#include <string_view>

namespace game {

struct LocalizedString {
    std::string id;
    std::string text;

    LocalizedString() = default;
    LocalizedString(std::string lc_name, std::string lc_data)
        : id(std::move(lc_name)), text(std::move(lc_data)) {}

    int CompareTo(const LocalizedString& other) const { return std::string_view(id).compare(other.id); }
    bool Equals(const LocalizedString& other) const { return id == other.id; }
};

}  // namespace game
