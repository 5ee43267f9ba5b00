// The end-of-run window: the summary and hiding it.
#include "game/run/endofrun/GameOverScreenController.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/input/InputListener.h"
#include "game/map/RoomType.h"
#include "game/run/endofrun/IBoardCamera.h"

namespace game {

// Runs the end-of-run window: Awake hides it and binds the button and the input, SetUp copies the
// run's figures and reveals everything through FullSkip, and HideShowWindow switches between the
// window and a view of the board. The pictures are built from the copied lists on the first
// FullSkip, so the lists must be filled before it. The flags and the kept camera listener carry
// the state from one switch to the next.
void GameOverScreenController::Read(engine::FieldReader& r) {
    r.Field("InputListener", InputListener);
    r.Field("Title", Title);
    r.Required("description", description);
    r.Field("levelText", levelText);
    r.Required("levelCount", levelCount);
    r.Field("itemsTitle", itemsTitle);
    r.Field("roomsTitle", roomsTitle);
    r.Required("itemHolder", itemHolder);
    r.Required("roomIconHolder", roomIconHolder);
    r.Required("itemPrefab", itemPrefab);
    r.Field("buttonShowWindow", buttonShowWindow);
}

void GameOverScreenController::Awake() {
    gameObject().SetActive(false);
    for (engine::Text* part : {Title.Get(), description.Get(), levelText.Get(), levelCount.Get(),
                               itemsTitle.Get(), roomsTitle.Get()})
        Show(part, false);
    if (itemHolder) itemHolder->SetActive(false);
    if (roomIconHolder) roomIconHolder->SetActive(false);
    if (engine::Button* button = buttonShowWindow.Get()) {
        button->onClick.Add(*this, [this] { HideShowWindow(); });
        button->gameObject().SetActive(false);
    }
    if (game::InputListener* input = InputListener.Get()) {
        input->OnActivate.Add(*this, [this] { Skip(); });
        input->OnAccept.Add(*this, [this] { Skip(); });
        input->OnEscape.Add(*this, [this] { HideShowWindow(); });
    }
}

void GameOverScreenController::SetUp(const StatisticsController& statistics) {
    // These copies must precede FullSkip, which reads the lists and the level numbers from the
    // members.
    items = statistics.ItemsCollected;
    rooms = statistics.roomsUnlocked;
    levelInt = statistics.levelsCompleted;
    maxlevel = statistics.maxLevelCount;
    gameObject().SetActive(true);
    if (description) description->SetText(statistics.GetTimePlayed());
    FullSkip();
}

void GameOverScreenController::FullSkip() {
    Show(Title.Get(), true);
    Show(description.Get(), true);
    Show(levelText.Get(), true);
    Show(levelCount.Get(), true);
    // Three levels won out of eight read "3/8".
    if (levelCount) levelCount->SetText(std::to_string(levelInt) + "/" + std::to_string(maxlevel));
    Show(itemsTitle.Get(), true);
    Show(roomsTitle.Get(), true);
    if (itemHolder) itemHolder->SetActive(true);
    if (roomIconHolder) roomIconHolder->SetActive(true);
    // FullSkip runs again on every hide and show; without this flag each run would add another set
    // of pictures to the holders.
    if (!notFirstShow) {
        if (itemHolder)
            for (const auto& item : items) AddPicture(*itemHolder, item.Sprite);
        if (roomIconHolder)
            for (const RoomType* room : rooms) AddPicture(*roomIconHolder, room->DisplayIcon());
    }
    notFirstShow = true;
}

void GameOverScreenController::HideShowWindow() {
    // Until SetUp has activated the window, the escape input reaches this method and must change
    // nothing.
    if (!gameObject().activeInHierarchy()) return;
    isSkip = true;
    isHiden = !isHiden;
    StopAllCoroutines();
    // FullSkip switches parts on, so when hiding it has to run before the children are switched
    // off; afterwards it would bring parts back into view.
    if (isHiden) FullSkip();
    // Only the children are switched. The window object itself stays active, or the check at the
    // top would refuse the call that shows it again.
    for (auto& child : gameObject().children()) child->SetActive(!isHiden);
    if (!isHiden) FullSkip();
    engine::Button* button = buttonShowWindow.Get();
    if (!button) return;
    // Set after the loop, which would otherwise override it if the button is one of the window's
    // children.
    button->gameObject().SetActive(isHiden);
    // While hidden, the camera takes the window's input, so the board can be looked at.
    IBoardCamera* camera = world().FindObjectOfType<IBoardCamera>(true);
    if (!camera) return;
    if (isHiden) {
        // Kept before it is replaced, so that showing the window again can give the camera its own
        // listener back.
        mouseListenre = camera->GetListener();
        camera->SetListener(InputListener.Get());
    } else {
        camera->SetListener(mouseListenre.Get());
    }
}

void GameOverScreenController::Show(engine::Component* part, bool shown) {
    // Accepts null, so callers can pass optional parts without checking them.
    if (part) part->gameObject().SetActive(shown);
}

void GameOverScreenController::AddPicture(engine::GameObject& holder, engine::Sprite* sprite) {
    engine::GameObject* picture = world().Instantiate(*itemPrefab, &holder);
    // The image may sit on a child of the prefab. If no picture is made or it holds no image, the
    // sprite is simply not set.
    if (auto* image = picture ? picture->GetComponentInChildren<engine::Image>(true) : nullptr)
        image->sprite.Set(sprite);
}

ENGINE_COMPONENT(GameOverScreenController);

}  // namespace game
