// The scene's UI selection queue and stack of open navigation panels.
//
// Selection requests wait in a queue and are carried out at most one a frame, highest priority first, so
// that panels opening and closing in one frame settle on one selection. Navigation panels register while
// enabled, the most recent first; when the front panel closes, the one below it selects again. The back
// action goes to the front panel only.
//
//   UI_Input_Manager::Request_SetSelectable(&button.gameObject());   // select it on a coming frame
//
// The first manager of a scene wins; a later copy destroys its object.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/presentation/navigation/UI_Action.h"

namespace engine {
class EventSystem;
class GameObject;
}  // namespace engine

namespace game {

class Menu_Navigation_Element;

class UI_Input_Manager : public engine::Component {
public:
    static inline UI_Input_Manager* instance = nullptr;

    engine::EventSystem* EventSystem = nullptr;  // the world's UI event system, taken when it wakes
    std::vector<engine::Ref<Menu_Navigation_Element>> navigationElements;  // the most recently opened first
    bool startComplete = false;
    std::vector<std::unique_ptr<UI_Action>> action_queue;

    // Queues the selection of an object (none clears it) with priority -10; nothing without a manager.
    static void Request_SetSelectable(engine::GameObject* objectToSelect);
    // The desktop build neither switches action maps nor the UI input module: these do nothing.
    static void Request_SwitchActionMap(const std::string&) {}
    static void Request_EnableUIInputModule(bool) {}

    static void OnNevigationElement_Enable(Menu_Navigation_Element& el);
    static void OnNevigationElement_Disable(Menu_Navigation_Element& el);

    void OnNavigationEnable(Menu_Navigation_Element& el);
    void OnNavigationDisable(Menu_Navigation_Element& el);
    // The open panel in front, or null.
    Menu_Navigation_Element* FrontPanel() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Enqueue(std::unique_ptr<UI_Action> action);
    void OnBackInput();
};

}  // namespace game
