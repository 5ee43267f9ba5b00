// Dropdown: a choice among text options. A click opens the list over the whole canvas; a click on an option
// chooses it, a click anywhere else closes the list. The caption text shows the chosen option. With keys or
// a gamepad: submit opens the list, up and down go through its options, submit chooses, cancel closes.
//   {"type": "Dropdown", "options": ["540 x 960", "1080 x 1920"], "value": 0, "captionText": "Label"}
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

class Dropdown : public Selectable,
                 public PointerClickHandler,
                 public SubmitHandler,
                 public MoveHandler,
                 public CancelHandler {
public:
    std::vector<std::string> options;
    Ref<Text> captionText;
    float itemHeight = 40;  // canvas units
    int fontSize = 22;
    Color listColor{0.12f, 0.12f, 0.16f, 0.96f};
    Color itemTextColor{1, 1, 1, 1};
    Event<int> onValueChanged;

    void Read(FieldReader& r) override;
    int value() const { return value_; }
    // Clamps into the options; raises onValueChanged when it changes, unless `notify` is false.
    void SetValue(int v, bool notify = true);
    void RefreshShownValue();
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& more);

    void Show();
    void Hide();
    bool isExpanded() const { return static_cast<bool>(list_); }
    GameObject* list() const { return list_.Get(); }  // the open list's root (a full-canvas blocker)

    void OnPointerClick(const PointerEventData& e) override;
    void OnSubmit() override;
    bool OnMove(MoveDirection direction) override;
    bool OnCancel() override;
    // The option that a submit would choose while the list is open.
    int highlighted() const { return highlighted_; }

protected:
    void Start() override { RefreshShownValue(); }
    void OnDisable() override;

private:
    void Highlight(int option);

    int value_ = 0;
    int highlighted_ = 0;
    Ref<GameObject> list_;
    std::vector<Ref<Graphic>> items_;  // the open list's option backgrounds
};

}  // namespace engine
