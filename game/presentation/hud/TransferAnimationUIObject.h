// A flying icon of the HUD's transfer animations: it approaches its destination (fast at first, slowing
// down as it nears it), grows or shrinks to its end scale, and on arrival makes its HUD panel react (a heart
// pulses, the gold counter bounces) and removes itself.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class TransferAnimationUIObject : public engine::Component {
public:
    enum class BehaviourType : std::int32_t { none = 0, hp = 1, gold = 2, armor = 3 };

    engine::Ref<engine::SpriteRenderer> SpriteRenderer;  // own object's when not set
    float speed = 4;                                     // the share of the way covered per second
    float scaleChangeSpeed = 4;                          // the share of the scale change per second
    engine::Vec3 destination, endScale{1, 1, 1};
    bool isTransfering = false;
    engine::Event<> onTargetReached;
    BehaviourType behaviourType = BehaviourType::none;
    float destinationDistance = 0.1f;  // arrival radius, world units

    void Read(engine::FieldReader& r) override;

    void StartTransfer(engine::Vec3 target, engine::Vec3 scale);
    // The HUD's reaction to the arrival.
    void OnTarget();

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace game

template <>
struct engine::EnumNames<game::TransferAnimationUIObject::BehaviourType> {
    using T = game::TransferAnimationUIObject::BehaviourType;
    static constexpr std::pair<std::string_view, T> values[] = {
        {"none", T::none}, {"hp", T::hp}, {"gold", T::gold}, {"armor", T::armor}};
};
