// ILocalizationCollectable: every object with player-visible text declares its text keys through this, so
// the language tables can be built and checked against what the content uses. Keys are a fixed prefix and an
// asset's or item's name ("RoomType_Name_" + typeName); read the text with
// MainLocalizationController::GetString.
#pragma once

#include <string>
#include <vector>

#include "game/foundation/localization/LocalizedString.h"

namespace game {

class ILocalizationCollectable {
public:
    virtual ~ILocalizationCollectable() = default;

    // The object's keys with their default (English) texts.
    virtual std::vector<LocalizedString> OnLocalizationCollection() const = 0;
    // The object's keys; index 0 the name and index 1 the description where there are two.
    virtual std::vector<std::string> GetLocalizationIDs() const = 0;
    // True when the object has nothing to collect.
    virtual bool SkipLocalization() const = 0;
};

}  // namespace game
