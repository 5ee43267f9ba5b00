// The HUD root of the level scene: the panels, the canvas layers and the flying-icon ("transfer")
// animations from where something happened to the HUD panel it feeds.
//
// Minimal for now: the instance, the coin icon and the transfer request, which it only counts. The HUD's
// owner completes it (panels, layers, queued icons flying to their panel).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "engine/render/Sprite.h"

namespace game {

class GameUIController : public engine::Component {
public:
    struct TransferAnimData {
        engine::Vec3 origin;       // world point where the icons appear
        engine::Vec3 destination;  // world point they fly to
        engine::Vec3 startScale{1, 1, 1}, endScale{1, 1, 1};
        const engine::Template* prefab = nullptr;
        const engine::Sprite* spriteToChange = nullptr;
    };

    static inline GameUIController* Instance = nullptr;

    engine::TemplateRef gold_prefab;  // the coin icon
    int transfersRequested = 0;       // icons asked for so far

    void Read(engine::FieldReader& r) override;

    // Queues `count` icons as one request.
    void CreateTransferAnimation(const TransferAnimData& data, int count) {
        (void)data;
        transfersRequested += count;
    }
    // World positions of the gold counter and of the trinket panel (the HUD root's until the panels exist).
    engine::Vec3 GoldCounterWorldPosition() const;
    engine::Vec3 TrinketPanelWorldPosition() const;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
