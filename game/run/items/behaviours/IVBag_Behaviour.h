// The blood-for-gold trinket: used from the HUD's trinket button, it costs `damageTaken` hearts and pays a
// random amount of gold between `minGold` and `maxGold`. It has no cursor, selection or alternative use.
#pragma once

#include "game/run/items/behaviours/BoardBehaviour.h"

namespace game {

class IVBag_Behaviour : public BoardBehaviour {
public:
    int minGold = 5;
    int maxGold = 10;
    int damageTaken = 1;

    void Read(engine::FieldReader& r) override;

    bool CanUse(Args&) override { return true; }
    void OnUse(Args& args) override;
    // A trinket is never selected nor aimed: these report a misuse.
    void OnSelected(Args&) override { NotSupported("selection"); }
    void OnDeselected(Args&) override { NotSupported("deselection"); }
    void OnAlternativeUse(Args&) override { NotSupported("an alternative use"); }
    void OnTilePosChnaged(Args&) override { NotSupported("a cursor move"); }

private:
    static void NotSupported(const char* what);
};

}  // namespace game
