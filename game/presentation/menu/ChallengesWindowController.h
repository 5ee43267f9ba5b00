// ChallengesWindowController: the challenge screen that leads to the preparation screen. Its tiles
// (ChallengesWindowElement, one a challenge, placed by the designer among its children) are collected when
// it starts, and `completedCount` says how many of the shown tiles are completed, as "2/7".
//   {"type": "ChallengesWindowController", "completedCount": "Menu/ChallengesWindow/Counter"}
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class ChallengesWindowElement;

class ChallengesWindowController : public engine::Component {
public:
    engine::Ref<engine::Text> completedCount;
    std::vector<ChallengesWindowElement*> elements;  // the active tiles among its children

    void Read(engine::FieldReader& r) override;

protected:
    void Start() override;
};

}  // namespace game
