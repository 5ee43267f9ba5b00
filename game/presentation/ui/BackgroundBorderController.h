// The decorative frame around the board. Steps that enlarge the board or start the boss rush swap it
// (SetNewBorder; the run asks on ProgressionBuses::NewBorder); the mark-down mode darkens it. The first
// controller is the scene's instance; a later one removes its own component.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace game {

class BackgroundBorderController : public engine::Component {
public:
    static inline BackgroundBorderController* instance = nullptr;

    engine::TemplateRef border_prefab;  // the border shown
    engine::Ref<engine::GameObject> curentBorder;
    engine::TemplateRef default_prefab;  // shown when nothing else was set

    void Read(engine::FieldReader& r) override;

    // Replaces the border by an instance of `border` (nothing without an instance, or for the border shown).
    static void SetNewBorder(engine::TemplateRef border);
    // Shows or hides the darkness of the border shown, when it has one.
    void TrySetDarkBackgorund(bool isDark);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowBorder(engine::TemplateRef border);
};

// The component on a border template: its darkness, hidden when the border is created.
class BackgroundBorderObject : public engine::Component {
public:
    engine::Ref<engine::GameObject> darkness;

    void Read(engine::FieldReader& r) override;
    void EnableDark(bool isDark) {
        if (darkness) darkness->SetActive(isDark);
    }

protected:
    void Awake() override { EnableDark(false); }
};

}  // namespace game
