// The book's view.
#include "game/presentation/book/SecretRoomBookUI.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/presentation/book/SecretRoomBookController.h"
#include "game/presentation/navigation/UI_InputReader.h"

namespace game {

// Shows one page instance at a time and turns button clicks and menu actions into events. It
// changes no chapter or page index itself: the controller listens, updates its indices and calls
// back into LoadPage. Each request first checks IsShown, so an action that arrives while the view
// is hidden raises nothing. Enabling and disabling the view hides and shows the HUD groups, with
// isStart holding this back until Start has run.
void SecretRoomBookUI::Read(engine::FieldReader& r) {
    r.Field("nextButton", nextButton);
    r.Field("prevButton", prevButton);
    r.Field("closeButton", closeButton);
    r.Field("pageHolder", pageHolder);
    r.Field("hideOnOpen", hideOnOpen);
}

void SecretRoomBookUI::Awake() {
    if (!pageHolder) pageHolder = &gameObject();
    if (nextButton) nextButton->onClick.Add(*this, [this] { Activate_NextPage(); });
    if (prevButton) prevButton->onClick.Add(*this, [this] { Activate_PrevPage(); });
    if (closeButton) closeButton->onClick.Add(*this, [this] { Request_CloseBook(); });
}

void SecretRoomBookUI::Start() {
    BindInputActions();
    isStart = true;
    // OnEnable skipped the HUD while isStart was false, so Start makes up for it, but only if the
    // view has not been closed in the meantime.
    if (IsShown()) SetHudHidden(true);
}

// The menu actions of the UI input reader (a view that is gone hears nothing).
void SecretRoomBookUI::BindInputActions() {
    UI_InputReader::BackInputEvent.Add(*this, [this] { Request_CloseBook(); });
    UI_InputReader::NextPageEvent.Add(*this, [this] { Activate_NextPage(); });
    UI_InputReader::PreviousPageEvent.Add(*this, [this] { Activate_PrevPage(); });
    UI_InputReader::NextChapterEvent.Add(*this, [this] { SelectNextChapter(); });
    UI_InputReader::PreviousChapterEvent.Add(*this, [this] { SelectPrevChapter(); });
}

void SecretRoomBookUI::OnEnable() {
    if (isStart) SetHudHidden(true);
}

void SecretRoomBookUI::OnDisable() {
    SetHudHidden(false);
}

void SecretRoomBookUI::SetHudHidden(bool hidden) {
    // Only the alpha changes and the objects stay active. Groups come back at 1, not at a
    // remembered value.
    for (const auto& group : hideOnOpen)
        if (group) group->alpha = hidden ? 0.0f : 1.0f;
}

void SecretRoomBookUI::LoadPage(const engine::Template* page, bool hasNext, bool hasPrev) {
    if (engine::GameObject* shown = curentPage.Get()) {
        shown->SetActive(false);  // gone from this frame on; destroyed at its end
        world().Destroy(shown);
    }
    // Cleared before the null check, so that an empty page leaves no reference to the destroyed
    // object for the next load to find.
    curentPage.Reset();
    if (page) curentPage = world().Instantiate(*page, pageHolder.Get());
    if (nextButton) nextButton->gameObject().SetActive(hasNext);
    if (prevButton) prevButton->gameObject().SetActive(hasPrev);
}

bool SecretRoomBookUI::IsShown() const {
    // Unlike the controller's IsOpen, this also counts an inactive parent or a disabled component
    // as hidden.
    return enabled() && gameObject().activeInHierarchy();
}

void SecretRoomBookUI::Request_CloseBook() {
    if (IsShown()) OnBookClose.Invoke();
}

void SecretRoomBookUI::Activate_NextPage() {
    if (IsShown()) OnNextPage.Invoke();
}

void SecretRoomBookUI::Activate_PrevPage() {
    if (IsShown()) OnPreviousPage.Invoke();
}

void SecretRoomBookUI::SelectNextChapter() {
    // The index is sent unchecked, as the controller ignores one without a chapter. With 5
    // chapters, next from 4 asks for 5 and previous from 0 asks for -1; neither wraps around.
    if (IsShown() && controller) OnChapterSelect.Invoke(controller->curentChapterID + 1);
}

void SecretRoomBookUI::SelectPrevChapter() {
    if (IsShown() && controller) OnChapterSelect.Invoke(controller->curentChapterID - 1);
}

ENGINE_COMPONENT(SecretRoomBookUI);
ENGINE_COMPONENT(SecretBookPage);

}  // namespace game
