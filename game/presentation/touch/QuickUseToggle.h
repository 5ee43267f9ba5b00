// The options toggle of the single-tap play mode: it shows the stored switch and writes it back.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"

namespace game {

class MobileStatisticsController;

class QuickUseToggle : public engine::Component {
public:
    engine::Ref<engine::Toggle> toggle;           // own object's when not set
    MobileStatisticsController* stats = nullptr;  // the profile's switch, taken when it starts

    void Read(engine::FieldReader& r) override;

    void SetQuickUse(bool value);

protected:
    void Start() override;
};

}  // namespace game
