// The volumes the options keep, as the sound and music players read them when they start.
#pragma once

#include <optional>

namespace game {

// The options' sound / music volume, the default when the options hold no record yet, and nothing when
// there is no profile store (the player then keeps the volume set in the editor).
std::optional<float> OptionsSoundVolume();
std::optional<float> OptionsMusicVolume();

}  // namespace game
