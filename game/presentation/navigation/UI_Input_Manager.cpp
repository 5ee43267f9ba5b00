// The selection queue, the panel stack and the back action.
#include "game/presentation/navigation/UI_Input_Manager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "game/presentation/navigation/Menu_Navigation_Element.h"
#include "game/presentation/navigation/UI_InputReader.h"

namespace game {

// Carries out selection requests and routes the back action among the open panels. Panels register
// through the static calls as they are enabled and disabled, and their order in the list decides
// which one is asked to select and which hears the back action. Requests enter a queue sorted by
// priority, and Update runs the front one when the event system is free. Until a manager has woken
// and set the shared instance, requests and registrations are dropped.
bool SetSelectable::Action(UI_Input_Manager& input_Manager) {
    if (input_Manager.EventSystem) input_Manager.EventSystem->SetSelectedGameObject(objectToSelect.Get());
    return true;
}

std::string SetSelectable::DebugData() const {
    const engine::GameObject* o = objectToSelect.Get();
    return "SetSelectable: " + (o ? o->name : std::string("NULL"));
}

void UI_Input_Manager::Awake() {
    // The copy returns before subscribing, so one back press is not handled twice, and its
    // OnDestroy leaves the first manager's instance in place.
    if (instance && instance != this) {
        world().Destroy(&gameObject());
        return;
    }
    instance = this;
    EventSystem = world().Service<engine::EventSystem>();
    UI_InputReader::BackInputEvent.Add(*this, [this] { OnBackInput(); });
}

void UI_Input_Manager::Start() {
    startComplete = true;
}

void UI_Input_Manager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void UI_Input_Manager::Update() {
    // Requests made before Start wait in the queue.
    if (!startComplete || action_queue.empty()) return;
    // Asked for before the busy test below, so a queue that has to wait still gets another frame
    // to run in.
    world().RequestFrame();  // the queued actions run one a frame
    if (EventSystem && EventSystem->alreadySelecting()) return;
    // A request that returns false stays in front and is tried again next frame, holding back
    // those behind it.
    if (action_queue.front()->Action(*this)) action_queue.erase(action_queue.begin());
}

void UI_Input_Manager::Enqueue(std::unique_ptr<UI_Action> action) {
    action_queue.push_back(std::move(action));
    // With priorities 0 and -10, CompareTo gives -10 - 0 = -10 for the first, so it goes ahead.
    // The sort is stable: equal priorities keep their order of arrival, so of two selections
    // queued in one frame the later one runs last and is the one that remains.
    std::stable_sort(action_queue.begin(), action_queue.end(),
                     [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
}

void UI_Input_Manager::Request_SetSelectable(engine::GameObject* objectToSelect) {
    if (!instance) return;
    auto request = std::make_unique<SetSelectable>();
    // Below the default priority of 0, so selections run after requests left at the default.
    request->priority = -10;
    request->objectToSelect = objectToSelect;
    instance->Enqueue(std::move(request));
}

void UI_Input_Manager::OnNevigationElement_Enable(Menu_Navigation_Element& el) {
    if (instance) instance->OnNavigationEnable(el);
}

void UI_Input_Manager::OnNevigationElement_Disable(Menu_Navigation_Element& el) {
    if (instance) instance->OnNavigationDisable(el);
}

void UI_Input_Manager::OnNavigationEnable(Menu_Navigation_Element& el) {
    navigationElements.insert(navigationElements.begin(), engine::Ref<Menu_Navigation_Element>(&el));
    el.AddToSelected();
}

void UI_Input_Manager::OnNavigationDisable(Menu_Navigation_Element& el) {
    // Emptied references go first, so that the front test below compares against panels that still
    // exist.
    std::erase_if(navigationElements, [](const engine::Ref<Menu_Navigation_Element>& p) { return !p; });
    const auto it = std::find(navigationElements.begin(), navigationElements.end(), &el);
    if (it == navigationElements.end()) return;
    // Read before the erase, which invalidates the iterator. Closing a panel that was not in front
    // leaves the selection alone.
    const bool wasFront = it == navigationElements.begin();
    navigationElements.erase(it);
    if (!wasFront) return;
    Menu_Navigation_Element* front = FrontPanel();
    // When several panels close together, the next one may already be inactive though still
    // listed; the selection is then cleared instead of left on the closed panel's control.
    if (front && front->isActiveAndEnabled())
        front->AddToSelected();
    else
        Request_SetSelectable(nullptr);
}

Menu_Navigation_Element* UI_Input_Manager::FrontPanel() const {
    for (const auto& p : navigationElements)
        if (p) return p.Get();
    return nullptr;
}

// Only the panel in front hears the back action: its back button may close it, and the panel below must
// not take the same press for its own. An open list of the selected widget closes first.
void UI_Input_Manager::OnBackInput() {
    if (EventSystem && EventSystem->SendCancel()) return;
    if (Menu_Navigation_Element* front = FrontPanel()) front->OnBackEvent();
}

ENGINE_COMPONENT(UI_Input_Manager);

}  // namespace game
