// The hearts list's rule operations.
#include "game/run/player/HpControllerRule.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

namespace {
bool Is(const HpObject* h, HpType type) {
    return h && h->type == type;
}
// Removes the first entry of a kind; false when there is none.
bool RemoveOne(HpControllerRule::List& list, HpType type) {
    // Null entries match no kind and are passed over.
    auto it = std::find_if(list.begin(), list.end(), [type](const HpObject* h) { return Is(h, type); });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}
}  // namespace

void HpControllerRule::Read(engine::FieldReader& r) {
    r.Required("red", red);
    r.Required("empty", empty);
    r.Required("blue", blue);
}

const HpObject* HpControllerRule::Of(HpType type) const {
    switch (type) {
        case HpType::red:
            return red.Get();
        case HpType::empty:
            return empty.Get();
        case HpType::blue:
            return blue.Get();
    }
    return nullptr;
}

int HpControllerRule::Count(const List& list, HpType type) {
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [type](const HpObject* h) { return Is(h, type); }));
}

void HpControllerRule::Sort(List& list) {
    // The order comes from the values of HpType, so reordering that enum reorders the hearts.
    // Entries must not be null here, because the comparison reads them directly.
    std::stable_sort(list.begin(), list.end(),
                     [](const HpObject* a, const HpObject* b) { return a->type < b->type; });
}

bool HpControllerRule::IsDead(const List& list) {
    // Empty containers do not keep the player alive, and an empty list counts as dead.
    return Count(list, HpType::red) == 0 && Count(list, HpType::blue) == 0;
}

void HpControllerRule::AddContainer(List& list, int limit, const HpObject* container) const {
    if (!container) return;
    // With a limit of 3, red, red, blue plus a red container becomes red, red, red: the blue heart
    // makes room and the length stays 3. A full list without a blue heart is left unchanged.
    if (static_cast<int>(list.size()) < limit)
        list.push_back(container);
    else if (RemoveOne(list, HpType::blue))
        list.push_back(container);
    Sort(list);
}

void HpControllerRule::OnRemoveContainer(List& list) const {
    // Losing an empty container costs no health, so a red heart goes only when there is none. Blue
    // hearts are never taken here.
    if (!RemoveOne(list, HpType::empty)) RemoveOne(list, HpType::red);
    Sort(list);
}

void HpControllerRule::OnTakeDamage(List& list, int amount) const {
    // Red, red, blue with 2 damage: the first point removes the blue heart, the second turns a red
    // one into an empty container, leaving red, empty. Blue damage shortens the list, red damage
    // keeps its length, and damage beyond the last heart changes nothing.
    for (int i = 0; i < amount; ++i) {
        if (RemoveOne(list, HpType::blue)) continue;
        if (RemoveOne(list, HpType::red)) {
            list.push_back(empty.Get());
            Sort(list);
        }
    }
}

bool HpControllerRule::CanPickUpHeart(const List& list, const HpObject* kind, int limit) const {
    // The limit counts the whole list, empty containers included, so red, empty, empty has no slot
    // for a blue heart at a limit of 3.
    if (Is(kind, HpType::blue)) return static_cast<int>(list.size()) < limit;
    if (Is(kind, HpType::red)) return Count(list, HpType::empty) > 0;
    return false;
}

void HpControllerRule::OnPickUpHeart(List& list, const HpObject* kind, int limit) const {
    if (!CanPickUpHeart(list, kind, limit)) return;
    // A red heart fills a container instead of adding one: red, empty becomes red, red. Without
    // this removal the list would grow by one with each heart and could pass the limit.
    if (Is(kind, HpType::red)) RemoveOne(list, HpType::empty);
    // The rule's own asset goes into the list, not the `kind` passed in, which only selects the
    // type.
    list.push_back(Is(kind, HpType::red) ? red.Get() : blue.Get());
    Sort(list);
}

ENGINE_COMPONENT(HpControllerRule);
ENGINE_ASSET(HpObject);

}  // namespace game
