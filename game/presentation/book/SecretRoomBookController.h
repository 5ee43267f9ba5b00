// The in-game book: chapters of page templates (room kinds, options, the menu, the tutorial's lessons, the
// item collection), one page shown at a time, moved through with the view's buttons and the UI actions. The
// game is paused while the book is open. It is the counters' and the room description's IRoomsBook: a
// kind's page in the rooms chapter, by the page map (the chapter's first page for a kind without one).
//
// A chapter's `id` is its position in `chapters`. A chapter type or index without a chapter, and a page out
// of range, leave the book as it was. A chapter without pages (the tutorial's before its first lesson) opens
// on an empty page.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/presentation/hud/IRoomsBook.h"

namespace game {

class InputListener;
class RoomToBookPageTanslator;
class SecretRoomBookUI;

class SecretRoomBookController : public engine::Component, public IRoomsBook {
public:
    enum class ChapterType : std::int32_t { rooms = 0, options = 1, menu = 2, tutorial = 3, collection = 4 };
    struct ChapterHolder {
        int id = 0;  // its position in `chapters`
        ChapterType type = ChapterType::rooms;
        std::vector<engine::TemplateRef> pages;  // SecretBookPage templates

        void Read(engine::FieldReader& r);
    };

    // The newest main controller.
    static inline SecretRoomBookController* Instance = nullptr;

    engine::Ref<InputListener> gameInput;      // the level's listener: its open-book and escape open the book
    engine::Ref<SecretRoomBookUI> Book;        // the view; the scene's when not set
    std::vector<ChapterHolder> chapters;
    engine::AssetRef<RoomToBookPageTanslator> translator;  // a room kind's page in the rooms chapter
    int curentChapterID = 0;
    int curentPageID = 0;
    engine::Event<> BookOpen, BookClose, NextPage, PrevPage;
    bool isMainController = true;  // becomes Instance, replacing an older one

    void Read(engine::FieldReader& r) override;

    ChapterHolder* TryGetChapter(int index);
    ChapterHolder* TryGetChapter(ChapterType type);
    // The first chapter.
    void OpenBook();
    // The first chapter of the type, at its first page; nothing without one.
    void OpenBook(ChapterType type);
    // The chapter at the index, at its first page; nothing without one.
    void OpenBook(int index);
    void Request_OpenOprions() { OpenBook(ChapterType::options); }
    void CloseBook();
    bool IsOpen() const;
    // A page of the current chapter; false (and the shown page stays) when out of range.
    bool TryOpenPage(int page);
    // A page of the first chapter of the type, which becomes current.
    bool TryOpenPage(ChapterType type, int page);
    // Appends the pages to every chapter of the type (they stay for the rest of the scene).
    void AddPages(ChapterType type, const std::vector<engine::TemplateRef>& pages);
    // The first chapter of the type at its last page; nothing without one.
    void OpenLastPage(ChapterType type);
    void OnNextPage();
    void OnPreviousPage();
    virtual bool HasNextPage();
    virtual bool HasPrevPage();

    void OpenRoomPage(const RoomType* kind) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Show(int chapter);
    void LoadPage();
};

}  // namespace game

template <>
struct engine::EnumNames<game::SecretRoomBookController::ChapterType> {
    using T = game::SecretRoomBookController::ChapterType;
    static constexpr std::pair<std::string_view, T> values[] = {{"rooms", T::rooms},
                                                                {"options", T::options},
                                                                {"menu", T::menu},
                                                                {"tutorial", T::tutorial},
                                                                {"collection", T::collection}};
};
