// The catalogue of room shapes a level may use, each with the view template that draws it and a weight.
// Generators draw shapes that can stand next to a room; the overflow patcher looks shapes up by their exits.
// Every draw is one integer from the level-generation stream; each candidate is picked with the share of the
// draws that its weight has of the candidates' total weight.
//
// The picker remembers which shapes connect to which owner shape at which offset, since growth asks that
// thousands of times per level. Like every data asset it is read-only once loaded; code that edits its
// layouts afterwards calls ClearCache().
#pragma once

#include <deque>
#include <optional>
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

    // Forgets the remembered connections (after editing the layouts).
    void ClearCache();

private:
    enum class Layouts { catalogue, treasure, boss };
    enum class SpecialForm { exit, cell };
    // The shapes that can connect, in array order, each with the weights up to and including its own
    // added up (for a binary search), side by side so that a pick reads one array.
    struct Candidate {
        int runningWeight;
        const game::Room_Figure* figure;
    };
    struct Candidates {
        std::vector<Candidate> shapes;
        int totalWeight = 0;
    };
    struct CandidateKey {
        const game::Room_Figure* owner;
        Vec2Int offset;  // of the new room from the owner's anchor
        Layouts layouts;
        bool canBeLarge;
        bool operator==(const CandidateKey&) const = default;
    };
    // A slot of the remembered connections: a list of candidateLists_, or null while the slot is free.
    struct CacheSlot {
        CandidateKey key{};
        const Candidates* list = nullptr;
    };
    static size_t HashOf(const CandidateKey& key);

    // The special layouts that serve a kind, by its stable id; none for the other kinds.
    static std::optional<Layouts> SpecialLayoutsOf(const RoomType& type, SpecialForm form);
    // The shapes of the layouts, in array order, that can connect to the owner at the offset.
    const Candidates& CandidatesFor(Layouts layouts, const game::Room_Figure& owner, Vec2Int offset,
                                    bool canBeLarge);
    // One weighted draw among the candidates; the empty layout's shape when there are none.
    const game::Room_Figure* PickWeighted(const Candidates& candidates);
    static const Candidates& NoCandidates();

    // The remembered connections, in an open-addressed table (a power-of-two size, probed slot after slot)
    // kept at most half full: growth looks them up thousands of times a level, and a hash map's bucket
    // division showed in profiles. The lists live in a deque, so a reference to one outlives later inserts.
    std::vector<CacheSlot> slots_;
    std::deque<Candidates> candidateLists_;
};

}  // namespace game
