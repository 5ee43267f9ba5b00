// A row of the reward windows and popups: one reward (its amount and currency picture), or an achievement
// with its name, description and first two rewards.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class Achievment;
class RewardData_SO;

class RewardObject_UI : public engine::Component {
public:
    engine::Ref<engine::Image> currencySprite1, currencySprite2;
    engine::Ref<engine::Text> ammount1, ammount2;  // the second sits in an object of its own
    engine::Ref<engine::Text> achName, achDesc;    // optional

    void Read(engine::FieldReader& r) override;

    void SetUp(const RewardData_SO& reward);
    // An achievement without rewards changes nothing; rewards after the second are not shown.
    void SetUp(const Achievment& achievment);
};

}  // namespace game
