// The catalogue of room shapes a level may use, each with the view template that draws it and a weight.
// Generators draw shapes that can stand next to a room; the overflow patcher looks shapes up by their exits.
// Every draw is one integer from the level-generation stream; each candidate is picked with the share of the
// draws that its weight has of the candidates' total weight.
#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"

namespace game {

using engine::Vec2Int;
class Room_Figure;
class RoomType;

class RoomLayoutPicker : public engine::DataAsset {
public:
    class LayoutHolder {
    public:
        engine::AssetRef<game::Room_Figure> Room_Figure;
        engine::TemplateRef Room;  // the view that draws the shape (optional until the board is drawn)
        int weight = 1;
        void Read(engine::FieldReader& r);
    };

    std::vector<LayoutHolder> LayoutHolders;
    int sum = -1;  // total weight of the latest pick's candidates
    std::vector<LayoutHolder> TreasureRoomLayouts;
    std::vector<LayoutHolder> BossRoomLayouts;
    LayoutHolder emptyLayout;  // the fallback shape, and the view of every secret room

    void Read(engine::FieldReader& r) override;
    void Validate(engine::ContentProblems& problems) const override;

    // A shape for a room anchored at `curentExit` of `owner`: from the kind's special layouts when it has
    // them, the empty layout for a kind without its own figure, the catalogue for no kind.
    const game::Room_Figure* GetRandomLayout(const RoomType* type, const game::Room_Figure& owner,
                                             Vec2Int curentExit, bool canBeLarge);
    // A weighted shape from the catalogue that connects to `owner` at `curentExit`.
    const game::Room_Figure* GetRandomLayout(const game::Room_Figure& owner, Vec2Int curentExit,
                                             bool canBeLarge);
    // A special shape for a room at `neighbourPos` that connects to the room `owner` anchored at `ownerPos`;
    // "Picker Error" and the empty layout when the kind has no such shape.
    const game::Room_Figure* GetRandomLayout(const RoomType* type, const game::Room_Figure& owner,
                                             Vec2Int ownerPos, Vec2Int neighbourPos, bool canBeLarge);

    engine::TemplateRef GetRoomObjectFromLayout(const game::Room_Figure* room_Figure) const;
    // The view of a room: the empty layout's for a secret kind, else that of its shape.
    engine::TemplateRef GetRoomObjectFromLayout(const game::Room_Figure* room_Figure,
                                                const RoomType* type) const;

    // The first catalogue shape whose exits are exactly `exits`; false, with the empty layout, when none.
    bool TryFindFigure(const std::vector<Vec2Int>& exits, const game::Room_Figure*& result) const;
    // The same among the shapes with the cells of `sameRoomAs`, so that a room keeps the cells it stands on.
    bool TryFindFigure(const std::vector<Vec2Int>& exits, const game::Room_Figure& sameRoomAs,
                       const game::Room_Figure*& result) const;
    // Every catalogue shape with the same cells (in the same order) and size class as the figure.
    std::vector<const game::Room_Figure*> GetAllLayoutsVariations(const game::Room_Figure& figure) const;
    static bool IsFigureForSameRoom(const game::Room_Figure& a, const game::Room_Figure& b);

private:
    enum class SpecialForm { exit, cell };
    // The special layout arrays that serve a kind, by its stable id.
    std::vector<const std::vector<LayoutHolder>*> SpecialLayoutsOf(const RoomType& type,
                                                                   SpecialForm form) const;
    // One weighted draw among the candidates; the empty layout's shape when there are none.
    const game::Room_Figure* PickWeighted();

    std::vector<const LayoutHolder*> candidates_;  // scratch of the latest pick
};

}  // namespace game
