// The rule of the hearts list: how damage, healing and container changes change it. It keeps the list sorted
// red, then empty, then blue, and never lets red hearts outnumber their containers.
#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "game/run/player/HpObject.h"

namespace game {

class HpControllerRule : public engine::Component {
public:
    using List = std::vector<const HpObject*>;

    engine::AssetRef<HpObject> red, empty, blue;

    void Read(engine::FieldReader& r) override;

    // The asset of a kind (null for a value outside the three).
    const HpObject* Of(HpType type) const;

    // A red (or empty) container: appended while the list has room, else it replaces a blue heart.
    void OnAddContainer(List& list, int limit) const { AddContainer(list, limit, red.Get()); }
    void OnAddContainer_Empty(List& list, int limit) const { AddContainer(list, limit, empty.Get()); }
    // An empty container goes first, else a red one.
    void OnRemoveContainer(List& list) const;
    // Each heart of damage takes a blue heart, else empties a red one.
    void OnTakeDamage(List& list, int amount) const;
    // A blue heart needs a free slot; a red heart needs an empty container; nothing else can be picked up.
    bool CanPickUpHeart(const List& list, const HpObject* kind, int limit) const;
    // One heart of the kind, when it can be picked up.
    void OnPickUpHeart(List& list, const HpObject* kind, int limit) const;
    // No red and no blue heart left.
    static bool IsDead(const List& list);
    static int Count(const List& list, HpType type);
    static void Sort(List& list);

private:
    void AddContainer(List& list, int limit, const HpObject* container) const;
};

}  // namespace game
