// The tutorial's levels.
#include "game/presentation/tutorial/levels/MainTutorialController.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/board/views/Room_GM_TypeHolder.h"
#include "game/presentation/book/SecretRoomBookController.h"
#include "game/presentation/tutorial/levels/TutorialLevelHolder.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerHPController.h"

namespace game {

// Keeps the tutorial's place in its list of levels and turns that index into what others ask for:
// room views, the generator's room list, a book chapter. These lookups all go through
// CurentHolder, so an index outside the list gives no rooms and chapter -1 instead of failing. A
// victory moves the index on before anyone is told; a defeat leaves it alone and restarts the
// board, so the same holder is read again.
void MainTutorialController::Read(engine::FieldReader& r) {
    r.Field("main", main);
    r.Required("tutorialLevelHolders", tutorialLevelHolders);
    r.Field("tutorialBook", tutorialBook);
}

void MainTutorialController::Awake() {
    // Filled in before Start, which would otherwise find no hub and skip both the victory and the
    // defeat handler.
    if (!main) main = world().FindObjectOfType<MainGameLevelMapController>(true);
    if (!tutorialBook) tutorialBook = world().FindObjectOfType<SecretRoomBookController>(true);
}

void MainTutorialController::Start() {
    if (MainGameLevelMapController* hub = main.Get()) {
        hub->onVictory.Add(*this, [this] { OnVictory(); });
        hub->onDefeat.Add(*this, [this] { Restart(); });
    }
    PlayerHPController* hearts = Player::instance ? Player::instance->playerHPController.Get() : nullptr;
    // The handler may keep the bare pointer, because the event that runs it belongs to that same
    // object.
    if (hearts)
        hearts->afterTakeDamage.Add(*this, [hearts](PlayerHPController::HpEventArgs&) { hearts->HealToFullRedHP(); });
}

void MainTutorialController::OnVictory() {
    // Raised before the event, so that listeners asking for the current level already get the next
    // one. With 3 holders the third victory makes the index 3, which CurentHolder answers with
    // null.
    ++curentLevelID;
    OnNextStage.Invoke();
}

const TutorialLevelHolder* MainTutorialController::CurentHolder() const {
    if (curentLevelID < 0 || curentLevelID >= static_cast<int>(tutorialLevelHolders.size())) return nullptr;
    return tutorialLevelHolders[curentLevelID].Get();
}

std::vector<Room_GM_TypeHolder*> MainTutorialController::GetCurentLevel() const {
    const TutorialLevelHolder* holder = CurentHolder();
    return holder ? holder->GetAllRooms() : std::vector<Room_GM_TypeHolder*>{};
}

int MainTutorialController::GetCurentBookChapter() const {
    const TutorialLevelHolder* holder = CurentHolder();
    return holder ? holder->tutorialChapterID : -1;
}

void MainTutorialController::OpenCurentTutorialPage() {
    const TutorialLevelHolder* holder = CurentHolder();
    // A level with the flag off ends here; a missing holder passes this test and is stopped below
    // by its page of -1.
    if (holder && !holder->OpenBookOnStart) return;
    const int page = GetCurentBookChapter();
    if (page == -1 || !tutorialBook) return;
    tutorialBook->OpenBook(SecretRoomBookController::ChapterType::tutorial);
    tutorialBook->TryOpenPage(page);
}

void MainTutorialController::OpenCloseTutorialBook() {
    if (!tutorialBook || !tutorialBook->Book) return;
    // Tested before the chapter, so that an open book can still be closed after the last level,
    // when the chapter is -1.
    if (tutorialBook->IsOpen()) return tutorialBook->CloseBook();
    if (const int chapter = GetCurentBookChapter(); chapter != -1) tutorialBook->OpenBook(chapter);
}

void MainTutorialController::Restart() {
    if (main) main->RestartLevel();
}

std::vector<HandPlacedRoom> MainTutorialController::GetTutorialRooms() const {
    // Built anew at each call, so nothing has to be refreshed when the index moves; the entries
    // point at the scene's own objects and do not own them.
    std::vector<HandPlacedRoom> rooms;
    for (Room_GM_TypeHolder* view : GetCurentLevel())
        rooms.push_back({&view->gameObject(), view->gameObject().transform().position(), view->Room_Figure.Get(),
                         view->RoomType.Get(), view->distance, view->parentDirection});
    return rooms;
}

ENGINE_COMPONENT(MainTutorialController);

}  // namespace game
