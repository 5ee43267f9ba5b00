// The book's chapters and pages.
#include "game/presentation/book/SecretRoomBookController.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/input/InputListener.h"
#include "game/presentation/book/RoomToBookPageTanslator.h"
#include "game/presentation/book/SecretRoomBookUI.h"
#include "game/run/progression/GamePauseController.h"

namespace game {

// Keeps a current chapter index and page index and has the view redraw from them. Opening a
// chapter goes through Show and turning a page through TryOpenPage; both end in LoadPage, which
// hands the view a template and the state of its two page buttons. The view calls back through
// events that Awake subscribes to. Awake also numbers the chapters, which has to happen before a
// chapter is opened by type. Pausing hangs on BookOpen and BookClose, so code that opens or closes
// the book must raise them.
void SecretRoomBookController::ChapterHolder::Read(engine::FieldReader& r) {
    r.Required("type", type);
    r.Field("pages", pages);
}

void SecretRoomBookController::Read(engine::FieldReader& r) {
    r.Field("gameInput", gameInput);
    r.Field("Book", Book);
    r.Required("chapters", chapters);
    r.Field("translator", translator);
    r.Field("isMainController", isMainController);
}

void SecretRoomBookController::Awake() {
    if (isMainController) {
        if (Instance && Instance != this) world().Destroy(Instance);
        Instance = this;
    }
    // Opening by type passes this id to Show as an index, so the ids must match the positions;
    // reordering chapters later would break that.
    for (size_t i = 0; i < chapters.size(); ++i) chapters[i].id = static_cast<int>(i);
    if (!Book) Book = world().FindObjectOfType<SecretRoomBookUI>(true);
    if (SecretRoomBookUI* view = Book.Get()) {
        view->controller = this;
        view->OnNextPage.Add(*this, [this] { OnNextPage(); });
        view->OnPreviousPage.Add(*this, [this] { OnPreviousPage(); });
        view->OnChapterSelect.Add(*this, [this](int chapter) { OpenBook(chapter); });
        view->OnBookClose.Add(*this, [this] { CloseBook(); });
    }
    BookOpen.Add(*this, [] { GamePauseController::Pause(); });
    BookClose.Add(*this, [] { GamePauseController::Resume(); });
}

void SecretRoomBookController::Start() {
    if (InputListener* input = gameInput.Get()) {
        input->OnOpenBook.Add(*this, [this] { OpenBook(); });
        input->OnEscape.Add(*this, [this] { Request_OpenOprions(); });
    }
    // Hides a view that the scene left active. BookClose is raised here too, so its listeners hear
    // a close before any opening.
    CloseBook();
}

void SecretRoomBookController::OnDestroy() {
    // When a newer main book has taken over, Instance already names it, and the older one's
    // destruction must not clear it.
    if (Instance == this) Instance = nullptr;
    // A book destroyed while open raises no BookClose, so without this the game would stay paused.
    if (IsOpen()) GamePauseController::Resume();
}

SecretRoomBookController::ChapterHolder* SecretRoomBookController::TryGetChapter(int index) {
    return index >= 0 && index < static_cast<int>(chapters.size()) ? &chapters[index] : nullptr;
}

SecretRoomBookController::ChapterHolder* SecretRoomBookController::TryGetChapter(ChapterType type) {
    for (ChapterHolder& chapter : chapters)
        if (chapter.type == type) return &chapter;
    return nullptr;
}

void SecretRoomBookController::OpenBook() {
    // The literal 0 picks the int overload, because an int does not convert implicitly to a scoped
    // enum.
    OpenBook(0);
}

void SecretRoomBookController::OpenBook(ChapterType type) {
    if (ChapterHolder* chapter = TryGetChapter(type)) Show(chapter->id);
}

void SecretRoomBookController::OpenBook(int index) {
    if (TryGetChapter(index)) Show(index);
}

void SecretRoomBookController::Show(int chapter) {
    if (Book) Book->gameObject().SetActive(true);
    curentChapterID = chapter;
    // The page index of the chapter left behind may not exist in the new one, so each opening
    // starts at 0.
    curentPageID = 0;
    LoadPage();
    // Raised on a chapter switch in an open book as well, not only when a closed book opens.
    BookOpen.Invoke();
}

void SecretRoomBookController::CloseBook() {
    if (Book) Book->gameObject().SetActive(false);
    BookClose.Invoke();
}

bool SecretRoomBookController::IsOpen() const {
    // Reads the view object's own flag, so an inactive parent does not make the book count as
    // closed.
    return Book && Book->gameObject().activeSelf();
}

bool SecretRoomBookController::TryOpenPage(int page) {
    const ChapterHolder* chapter = TryGetChapter(curentChapterID);
    // The test comes before any change. With 5 pages, 0 to 4 pass while -1 and 5 are refused, so
    // OnPreviousPage on the first page and OnNextPage on the last raise no event.
    if (page < 0 || !chapter || page >= static_cast<int>(chapter->pages.size())) return false;
    curentPageID = page;
    LoadPage();
    return true;
}

bool SecretRoomBookController::TryOpenPage(ChapterType type, int page) {
    const ChapterHolder* chapter = TryGetChapter(type);
    if (!chapter) return false;
    curentChapterID = chapter->id;
    return TryOpenPage(page);
}

void SecretRoomBookController::AddPages(ChapterType type, const std::vector<engine::TemplateRef>& pages) {
    for (ChapterHolder& chapter : chapters)
        if (chapter.type == type) chapter.pages.insert(chapter.pages.end(), pages.begin(), pages.end());
}

void SecretRoomBookController::OpenLastPage(ChapterType type) {
    const ChapterHolder* chapter = TryGetChapter(type);
    if (!chapter) return;
    OpenBook(type);
    // OpenBook has already loaded page 0; this moves on from it. Three pages give index 2; an
    // empty chapter gives -1, which is refused, and the empty page stays.
    TryOpenPage(static_cast<int>(chapter->pages.size()) - 1);
}

void SecretRoomBookController::OnNextPage() {
    if (TryOpenPage(curentPageID + 1)) NextPage.Invoke();
}

void SecretRoomBookController::OnPreviousPage() {
    if (TryOpenPage(curentPageID - 1)) PrevPage.Invoke();
}

bool SecretRoomBookController::HasNextPage() {
    const ChapterHolder* chapter = TryGetChapter(curentChapterID);
    // The cast comes before the subtraction: for an empty chapter it gives -1 and the test fails,
    // whereas an unsigned 0 - 1 would wrap to a huge count.
    return chapter && curentPageID >= 0 && curentPageID < static_cast<int>(chapter->pages.size()) - 1;
}

bool SecretRoomBookController::HasPrevPage() {
    const ChapterHolder* chapter = TryGetChapter(curentChapterID);
    return chapter && curentPageID > 0 && curentPageID < static_cast<int>(chapter->pages.size());
}

void SecretRoomBookController::OpenRoomPage(const RoomType* kind) {
    OpenBook(ChapterType::rooms);
    if (translator) TryOpenPage(translator->GetRoomPage(kind));
}

void SecretRoomBookController::LoadPage() {
    SecretRoomBookUI* view = Book.Get();
    if (!view) return;
    const ChapterHolder* chapter = TryGetChapter(curentChapterID);
    // Show sets page 0 without a range check, so an empty chapter gets here with an index that has
    // no page; the view then receives null instead of an access past the end.
    const bool inRange = chapter && curentPageID >= 0 && curentPageID < static_cast<int>(chapter->pages.size());
    view->LoadPage(inRange ? chapter->pages[curentPageID].Get() : nullptr, HasNextPage(), HasPrevPage());
}

ENGINE_COMPONENT(SecretRoomBookController);

}  // namespace game
