// The book's view: the shown page (made from its template under `pageHolder` on each page load), the next and
// previous buttons, the close button, and the UI actions (back, next and previous page, next and previous
// chapter), which act only while the view is shown. While it is shown the HUD's `hideOnOpen` groups are
// hidden. Its object carries the book's input listener, so the board and dialogs hold no input meanwhile.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

class SecretRoomBookController;

// The component at the root of a page template.
class SecretBookPage : public engine::Component {};

class SecretRoomBookUI : public engine::Component {
public:
    engine::Event<> OnNextPage, OnPreviousPage, OnBookClose;
    engine::Event<> OnBookOpen;  // never raised
    engine::Event<int> OnChapterSelect;
    engine::Ref<engine::GameObject> curentPage;  // the page object shown
    engine::Ref<engine::Button> nextButton, prevButton, closeButton;
    engine::Ref<engine::GameObject> pageHolder;  // the view's own object when not set
    std::vector<engine::Ref<engine::CanvasGroup>> hideOnOpen;
    bool isStart = false;
    engine::Ref<SecretRoomBookController> controller;  // set by the controller: the chapter moves start from it

    void Read(engine::FieldReader& r) override;

    // Shows the page (none: an empty page) and each button exactly when there is a page that way.
    void LoadPage(const engine::Template* page, bool hasNext, bool hasPrev);

    void Request_CloseBook();
    void Activate_NextPage();
    void Activate_PrevPage();
    void SelectNextChapter();
    void SelectPrevChapter();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsShown() const;
    void SetHudHidden(bool hidden);
    void BindInputActions();
};

}  // namespace game
