// A small item text block of other screens (the challenge start button): a name, a description, and a line
// saying whether the thing shown is unlocked (green) or locked (red).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class ItemDescriptionTextController : public engine::Component {
public:
    engine::Ref<engine::Text> itemNameText, UnlockText, LockText, DescriptionText;

    void Read(engine::FieldReader& r) override;

    void SetName(const std::string& text);
    void SetDescription(const std::string& text);
    // Hides both lock lines.
    void RemoveUnlocks();
    // Shows the unlocked line exactly when unlocked, the locked line exactly when not.
    void SetUnlock(bool unlocked);
    void SetUnlock(bool unlocked, const std::string& greenText, const std::string& redText);
};

}  // namespace game
