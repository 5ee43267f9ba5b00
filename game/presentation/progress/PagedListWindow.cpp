// The paging of the progress windows' lists.
#include "game/presentation/progress/PagedListWindow.h"

#include <algorithm>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"

namespace game {

// Turns a flat list into pages over a fixed row of slots. A derived window calls BindPageButtons
// first, then CountPages, then OpenNewPage, since each relies on what the one before stored. The
// page buttons only move curentPageIndex and go through OpenNewPage again, which redraws
// everything.
void PagedListWindow::ReadPaging(engine::FieldReader& r) {
    r.Field("pageCount", pageCount);
    r.Field("PreviousPage", PreviousPage);
    r.Field("NextPage", NextPage);
}

void PagedListWindow::BindPageButtons(int slots) {
    holdersCount = slots;
    if (PreviousPage) PreviousPage->onClick.Add(*this, [this] { OnPrevPage(); });
    if (NextPage) NextPage->onClick.Add(*this, [this] { OnNextPage(); });
}

void PagedListWindow::CountPages(std::size_t entries) {
    // Taking one off before dividing keeps a full last page from adding an empty one: with 6
    // slots, 12 entries give index 1 and 13 give index 2.
    maxPageIndex = holdersCount > 0 && entries > 0 ? (static_cast<int>(entries) - 1) / holdersCount : 0;
}

void PagedListWindow::OpenNewPage(int index) {
    // maxPageIndex is not recounted here, so CountPages has to run again after the list changes
    // size.
    curentPageIndex = std::clamp(index, 0, maxPageIndex);
    const bool hasNext = curentPageIndex < maxPageIndex, hasPrevious = curentPageIndex > 0;
    if (hidePageButtons) {
        if (NextPage) NextPage->gameObject().SetActive(hasNext);
        if (PreviousPage) PreviousPage->gameObject().SetActive(hasPrevious);
    } else {
        if (NextPage) NextPage->interactable = hasNext;
        if (PreviousPage) PreviousPage->interactable = hasPrevious;
    }
    if (pageCount) {
        pageCount->SetText(std::to_string(curentPageIndex + 1) + "/" + std::to_string(maxPageIndex + 1));
        if (hidePageButtons) pageCount->gameObject().SetActive(hasNext);
    }
    const std::size_t entries = EntryCount();
    for (int i = 0; i < holdersCount; ++i) {
        engine::GameObject* slot = SlotObject(i);
        if (!slot) continue;
        // On page index 2 with 6 slots and 13 entries, slot 0 takes entry 12 and slots 1 to 5 are
        // hidden.
        const auto entry = static_cast<std::size_t>(holdersCount * curentPageIndex + i);
        slot->SetActive(entry < entries);
        if (entry < entries) ShowEntry(i, entry);
    }
}

void PagedListWindow::OnPrevPage() {
    if (curentPageIndex > 0) --curentPageIndex;
    OpenNewPage(curentPageIndex);
}

void PagedListWindow::OnNextPage() {
    if (curentPageIndex < maxPageIndex) ++curentPageIndex;
    OpenNewPage(curentPageIndex);
}

}  // namespace game
