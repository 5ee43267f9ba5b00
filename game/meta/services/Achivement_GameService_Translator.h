// Achivement_GameService_Translator: which provider achievement each of the game's achievements is. An
// achievement the translator does not list is never forwarded to the provider.
//   {"type": "Achivement_GameService_Translator", "id": "services/Achievements",
//    "translator": [{"achievment": "achievements/FirstVictory", "id": "undergrid_first_victory"}, ...]}
#pragma once

#include <string>
#include <vector>

#include "engine/core/Assets.h"

namespace game {

class Achievment;

class Achivement_GameService_Translator : public engine::DataAsset {
public:
    struct IdHOlder {
        engine::AssetRef<Achievment> achievment;
        std::string id;  // the provider's identifier
        void Read(engine::FieldReader& r);
    };

    std::vector<IdHOlder> translator;

    void Read(engine::FieldReader& r) override;
    void Validate(engine::ContentProblems& problems) const override;

    // The identifier of the first entry for that achievement, and true; an empty text and false otherwise.
    bool TryGetAchId_GameServices(const Achievment* achievment, std::string& id) const;
};

}  // namespace game
