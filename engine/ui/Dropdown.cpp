// Dropdowns and their option lists, built when opened.
#include "engine/ui/Dropdown.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// A click on the open list's background closes it; a click on an option chooses it.
class DropdownClick : public Component, public PointerClickHandler {
public:
    Ref<Dropdown> owner;
    int option = -1;  // -1: the background
    void OnPointerClick(const PointerEventData&) override {
        Dropdown* d = owner.Get();
        // The dropdown may be gone by the time its list is clicked.
        if (!d) return;
        if (option >= 0) d->SetValue(option);
        // Comes last because it destroys the list this component belongs to.
        d->Hide();
    }
};

RectTransform* AddRect(GameObject& o, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position, Vec2 size) {
    auto* rt = o.AddComponent<RectTransform>();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->pivot = pivot;
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return rt;
}

}  // namespace

void Dropdown::Read(FieldReader& r) {
    ReadSelectable(r);
    r.Field("options", options);
    // Stored as read, without clamping or an event; RefreshShownValue copes with an index out of
    // range.
    r.Field("value", value_);
    r.Field("captionText", captionText);
    r.Field("itemHeight", itemHeight);
    r.Field("fontSize", fontSize);
    r.Field("listColor", listColor);
    r.Field("itemTextColor", itemTextColor);
}

// Clamps to the options, so 7 among three options selects index 2; with no options the value is 0.
// The caption is refreshed even if the value stays the same, but onValueChanged fires only on a
// real change, after value and caption are both up to date.
void Dropdown::SetValue(int v, bool notify) {
    if (options.empty())
        v = 0;
    else
        v = std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    const bool changed = v != value_;
    value_ = v;
    RefreshShownValue();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    if (!captionText) return;
    captionText->SetText(
        value_ >= 0 && value_ < static_cast<int>(options.size()) ? options[static_cast<size_t>(value_)] : "");
}

// Resets the value without raising onValueChanged.
void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

// The selected index stays put, so filling a cleared dropdown shows its first new option.
void Dropdown::AddOptions(const std::vector<std::string>& more) {
    options.insert(options.end(), more.begin(), more.end());
    RefreshShownValue();
}

void Dropdown::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable()) return;
    if (isExpanded())
        Hide();
    else
        Show();
}

void Dropdown::Show() {
    if (isExpanded() || options.empty()) return;
    // The list goes on top of the root canvas, over a background that catches clicks outside it.
    GameObject* root = &gameObject();
    // Climbs to the top without stopping at the first canvas, so the outermost one wins and the
    // list is not confined to a nested canvas.
    for (GameObject* o = root; o; o = o->parent())
        if (o->GetComponent<Canvas>()) root = o;
    const Canvas* canvas = root->GetComponent<Canvas>();
    const RectTransform* own = GetComponent<RectTransform>();
    if (!canvas || !own) return;
    // ScreenRect is in pixels while the list is placed in canvas units: at scale 2, a dropdown 300
    // pixels wide gets a panel 150 wide.
    const float scale = canvas->scaleFactor();
    const Rect at = own->ScreenRect();

    GameObject* blocker = world().CreateObject(gameObject().name + " List", root);
    AddRect(*blocker, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    blocker->AddComponent<Image>()->color = Color::Clear();
    // Its `option` stays -1, so a click here closes the list and leaves the value alone.
    blocker->AddComponent<DropdownClick>()->owner = this;

    const float height = itemHeight * static_cast<float>(options.size());
    GameObject* panel = world().CreateObject("Options", blocker);
    // The panel's top left corner is pinned to the dropdown's lower left, so it hangs below. Its
    // height fits every option: five at item height 40 make 200.
    AddRect(*panel, {0, 0}, {0, 0}, {0, 1}, {at.x / scale, at.y / scale}, {at.width / scale, height});
    panel->AddComponent<Image>()->color = listColor;
    for (size_t i = 0; i < options.size(); ++i) {
        GameObject* item = world().CreateObject(options[i], panel);
        // Items stack downwards from the panel's top; at height 40, option 2 sits at -80.
        AddRect(*item, {0, 1}, {1, 1}, {0.5f, 1}, {0, -itemHeight * static_cast<float>(i)}, {0, itemHeight});
        // Kept in option order, because Highlight matches backgrounds to options by index.
        items_.emplace_back(item->AddComponent<Image>());
        auto* click = item->AddComponent<DropdownClick>();
        click->owner = this;
        click->option = static_cast<int>(i);
        GameObject* label = world().CreateObject("Label", item);
        AddRect(*label, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-16, 0});
        auto* text = label->AddComponent<Text>();
        text->SetText(options[i]);
        text->fontSize = fontSize;
        text->color = itemTextColor;
        text->verticalAlign = TextVerticalAlign::Middle;
        text->wrap = false;
    }
    list_ = blocker;
    // Needs `items_` filled, and starts keyboard movement from the current choice.
    Highlight(value_);
}

// Marks an option without choosing it; the value changes only on submit or click. The index stops
// at both ends instead of wrapping, and the inner max keeps the clamp range valid when there are
// no options.
void Dropdown::Highlight(int option) {
    highlighted_ = std::clamp(option, 0, std::max(0, static_cast<int>(options.size()) - 1));
    for (size_t i = 0; i < items_.size(); ++i)
        if (Graphic* bg = items_[i].Get())
            bg->color = static_cast<int>(i) == highlighted_ ? Color{1, 1, 1, 0.18f} : Color::Clear();
}

// The first submit opens the list and the next one takes the highlighted option.
void Dropdown::OnSubmit() {
    if (!IsInteractable()) return;
    if (!isExpanded()) return Show();
    SetValue(highlighted_);
    Hide();
}

bool Dropdown::OnMove(MoveDirection direction) {
    if (!isExpanded()) return false;
    if (direction == MoveDirection::Up) Highlight(highlighted_ - 1);
    if (direction == MoveDirection::Down) Highlight(highlighted_ + 1);
    // Left and right are swallowed as well, without moving the highlight.
    return true;  // the open list keeps the selection
}

// Reports the cancel as used only if there was a list to close.
bool Dropdown::OnCancel() {
    if (!isExpanded()) return false;
    Hide();
    return true;
}

// Harmless when nothing is open. Destroying the background takes the panel and items below it
// along, and clearing `items_` lets the next Show fill it from index 0.
void Dropdown::Hide() {
    if (GameObject* l = list_.Get()) world().Destroy(l);
    list_.Reset();
    items_.clear();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The list hangs under the root canvas, not under this object, so it would stay on screen if
    // it were not closed here.
    Hide();
}

ENGINE_COMPONENT(Dropdown);

}  // namespace engine
