// The boss rush's HUD label: boards done out of boards generated ("1/3"). Hidden until the rush's first
// switch, it hides itself one real-time second after the rush is complete.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class BossRushController;

class BossRush_Counter : public engine::Component {
public:
    engine::Ref<engine::Text> text;  // found among the children when not set
    engine::Ref<BossRushController> bossRushController;

    void Read(engine::FieldReader& r) override;

    void SetUp(BossRushController& controller);
    void UpdateText();

protected:
    void Awake() override;

private:
    engine::Routine CompleteCo();
};

}  // namespace game
