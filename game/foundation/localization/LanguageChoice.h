// LanguageChoice: a language the player chose before the game started (the game's --language flag), handed
// to the localization as a world service. When the localization starts it plays in that language and stores
// it in the "Options" record, as the options window does, so that later starts keep it.
//
//     world.SetService<game::LanguageChoice>(std::make_shared<game::LanguageChoice>("ru"));
#pragma once

#include <string>
#include <utility>

namespace game {

struct LanguageChoice {
    explicit LanguageChoice(std::string c) : code(std::move(c)) {}
    std::string code;  // a language's device code ("en", "ru"), or its asset id ("Language_Russian")
};

}  // namespace game
