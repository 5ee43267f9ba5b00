// PagedListWindow: the paging shared by the progress windows that show a list a page at a time (the item
// collection, the challenge list). A page fills the window's `holdersCount` slots in order; the last page
// may be partly filled, its spare slots hidden. `pageCount` reads "page/pages", the previous and next
// buttons work only where there is a page to go to (or, with `hidePageButtons`, are shown only then, and
// the page text is hidden on the last page).
//
// A window derives from it, names its slots and entries (SlotObject, EntryCount, ShowEntry), counts its
// pages (CountPages) once its list is built and opens a page with OpenNewPage.
#pragma once

#include <cstddef>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class PagedListWindow : public engine::Component {
public:
    engine::Ref<engine::Text> pageCount;
    engine::Ref<engine::Button> PreviousPage, NextPage;
    int holdersCount = 0, curentPageIndex = 0, maxPageIndex = 0;

    // Shows page `index` (kept within the pages there are).
    void OpenNewPage(int index);
    void OnPrevPage();
    void OnNextPage();

protected:
    bool hidePageButtons = false;

    // Reads "pageCount", "PreviousPage" and "NextPage".
    void ReadPaging(engine::FieldReader& r);
    // holdersCount := the slots; the page buttons turn the pages.
    void BindPageButtons(int slots);
    // maxPageIndex for a list of that size: every entry lies on some page; 0 for an empty list.
    void CountPages(std::size_t entries);

    virtual engine::GameObject* SlotObject(int slot) const = 0;
    virtual std::size_t EntryCount() const = 0;
    // Shows entry `entry` of the list in slot `slot`.
    virtual void ShowEntry(int slot, std::size_t entry) = 0;
};

}  // namespace game
