// The room reward: gold for every secret room found, growing with a combo of consecutive finds; a dig that
// finds nothing breaks the combo (unless its explosion ignores the combo), and so does the end of a level.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

class IGameHud;
class MainGameLevelMapController;
class PlayerGoldController;
class Room;

class PlayerRoomRewardController : public engine::Component {
public:
    class RewardEventArgs {
    public:
        RewardEventArgs(int amount, int combo)
            : ammount(amount), ammountChanged(amount), curentCombo(combo) {}
        const int ammount;   // the computed reward
        int ammountChanged;  // the gold actually added; listeners may change it
        const int curentCombo;
    };

    engine::Ref<MainGameLevelMapController> main;
    engine::Ref<PlayerGoldController> gold;  // the player's gold controller when not set
    int baseRoomReward = 1;
    int rewardIncreasePerCombo = 0;  // a challenge's value, kept for it; the combo steps come from the list below
    std::vector<int> comboRewardIncreases{0};  // the extra gold by combo step; at least one value
    engine::Vec3 goldAnimScaleStart{1, 1, 1}, goldAnimScaleEnd{0.5f, 0.5f, 1};
    int curentCombo = 1;
    int maxCombo = 5;
    engine::Event<RewardEventArgs&> OnReward;
    engine::Ref<IGameHud> GameUIController;
    engine::Event<> onComboChanged;

    void Read(engine::FieldReader& r) override;

    void ResetCombo();

protected:
    void Start() override;

private:
    void OnRoomUnlocked(Room& room);
};

}  // namespace game
