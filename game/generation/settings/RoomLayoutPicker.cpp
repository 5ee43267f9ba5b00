// Weighted shape picks from the layout catalogue.
#include "game/generation/settings/RoomLayoutPicker.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/foundation/random/GameRandom.h"
#include "game/map/RoomType.h"
#include "game/map/Room_Figure.h"

namespace game {

namespace {
// Stable kind ids whose rooms take special shapes (see content/README.md).
constexpr int kTreasureKind = 1;
// These kinds draw from the boss layouts in both forms, whether the room is placed at an exit or
// against a cell.
constexpr int kBossKinds[] = {0, 4};
constexpr int kBossShapedKinds[] = {10, 11, 13};  // boss shapes next to an exit, none against a cell

template <size_t N>
bool IsOneOf(int id, const int (&ids)[N]) {
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

// Equal sizes plus membership in one direction make the order of the exits irrelevant. This
// amounts to equality only while `exits` names no position twice.
bool HasSameExits(const Room_Figure& figure, const std::vector<Vec2Int>& exits) {
    if (figure.RoomExits.size() != exits.size()) return false;
    return std::all_of(exits.begin(), exits.end(), [&](Vec2Int e) { return figure.IsExitsContainsPos(e); });
}
}  // namespace

void RoomLayoutPicker::LayoutHolder::Read(engine::FieldReader& r) {
    r.Required("Room_Figure", Room_Figure);
    r.Field("Room", Room);
    r.Field("weight", weight);
}

void RoomLayoutPicker::Read(engine::FieldReader& r) {
    // Remembered candidates hold raw figure pointers taken from the layouts about to be replaced,
    // so they must go before new ones are read.
    ClearCache();
    r.Required("LayoutHolders", LayoutHolders);
    r.Field("TreasureRoomLayouts", TreasureRoomLayouts);
    r.Field("BossRoomLayouts", BossRoomLayouts);
    r.Required("emptyLayout", emptyLayout);
}

void RoomLayoutPicker::Validate(engine::ContentProblems& problems) const {
    auto checkArray = [&](const char* name, const std::vector<LayoutHolder>& holders) {
        for (size_t i = 0; i < holders.size(); ++i) {
            // PickWeighted searches by halves and needs running weights that never fall, which a
            // negative weight would break. Zero is allowed: such a shape has the same running
            // weight as the one before it and takes no draws.
            if (holders[i].weight < 0)
                Problem(problems, std::string(name) + "[" + std::to_string(i) + "].weight",
                        "must not be negative");
        }
    };
    checkArray("LayoutHolders", LayoutHolders);
    checkArray("TreasureRoomLayouts", TreasureRoomLayouts);
    checkArray("BossRoomLayouts", BossRoomLayouts);
    // Only the catalogue must have entries; with empty treasure or boss lists a pick falls back to
    // the empty layout.
    if (LayoutHolders.empty()) Problem(problems, "LayoutHolders", "the catalogue needs at least one shape");
    // Special rooms and secret rooms stand on one cell: their fallback shape must be one cell too.
    if (emptyLayout.Room_Figure && emptyLayout.Room_Figure->isLarge)
        Problem(problems, "emptyLayout", "the empty layout must be a one-cell shape");
}

// Both containers are emptied together because the slots point into the lists. References obtained
// from CandidatesFor are dead afterwards.
void RoomLayoutPicker::ClearCache() {
    slots_.clear();
    candidateLists_.clear();
}

// The owner counts by address, so a figure changed in place keeps its old key. Two keys with one
// hash cost only extra probes, since CandidatesFor compares whole keys.
size_t RoomLayoutPicker::HashOf(const CandidateKey& key) {
    std::uint64_t h = reinterpret_cast<std::uintptr_t>(key.owner);
    // Going through 32 bits first keeps a negative coordinate from being sign-extended over the
    // rest of the hash.
    h ^= static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.offset.x)) << 32;
    h ^= static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.offset.y)) << 48;
    h ^= static_cast<std::uint64_t>(key.layouts) << 1 | (key.canBeLarge ? 1u : 0u);
    h *= 0x9E3779B97F4A7C15ull;  // multiplying spreads every key bit into the high bits the slot is taken from
    return static_cast<size_t>(h >> 32);
}

// A kind without a value here ends up with the empty layout. Kind 10, for example, gets boss
// shapes for `exit` but nothing for `cell`.
std::optional<RoomLayoutPicker::Layouts> RoomLayoutPicker::SpecialLayoutsOf(const RoomType& type,
                                                                            SpecialForm form) {
    if (type.id == kTreasureKind) return Layouts::treasure;
    if (IsOneOf(type.id, kBossKinds)) return Layouts::boss;
    if (form == SpecialForm::exit && IsOneOf(type.id, kBossShapedKinds)) return Layouts::boss;
    return std::nullopt;
}

// Answers from the table when the key is known, else scans the layouts once and remembers the
// result, even an empty one.
const RoomLayoutPicker::Candidates& RoomLayoutPicker::CandidatesFor(Layouts layouts, const Room_Figure& owner,
                                                                    Vec2Int offset, bool canBeLarge) {
    const CandidateKey key{&owner, offset, layouts, canBeLarge};
    // Runs before the lookup, so there is a table to mask into and a free slot to end each probe.
    // The first call makes 64 slots; with 32 lists stored, 64 < 2 * 33 holds and the table doubles
    // to 128.
    if (slots_.size() < 2 * (candidateLists_.size() + 1)) {
        // Twice the slots, every list put back in its new slot.
        std::vector<CacheSlot> old = std::move(slots_);
        slots_.assign(std::max<size_t>(64, 2 * old.size()), CacheSlot{});
        for (const CacheSlot& slot : old) {
            if (!slot.list) continue;
            // The larger mask uses one more hash bit, so places must be computed anew. The stored
            // keys are all distinct, so finding a free slot is enough.
            size_t i = HashOf(slot.key) & (slots_.size() - 1);
            while (slots_[i].list) i = (i + 1) & (slots_.size() - 1);
            slots_[i] = slot;
        }
    }
    size_t i = HashOf(key) & (slots_.size() - 1);
    // Slots are never freed one by one, so reaching a free one proves the key absent. On a miss
    // `i` stays on that slot, where the new list is entered below.
    for (; slots_[i].list; i = (i + 1) & (slots_.size() - 1))
        if (slots_[i].key == key) return *slots_[i].list;

    const std::vector<LayoutHolder>& holders = layouts == Layouts::catalogue  ? LayoutHolders
                                               : layouts == Layouts::treasure ? TreasureRoomLayouts
                                                                              : BossRoomLayouts;
    Candidates& found = candidateLists_.emplace_back();
    for (const LayoutHolder& h : holders) {
        if ((canBeLarge || !h.Room_Figure->isLarge) && h.Room_Figure->CanConnect(owner, offset)) {
            // Weights 3, 1 and 2 are stored as running weights 3, 4 and 6, with a total of 6.
            found.totalWeight += h.weight;
            found.shapes.push_back({found.totalWeight, h.Room_Figure.Get()});
        }
    }
    slots_[i] = CacheSlot{key, &found};
    return found;
}

const RoomLayoutPicker::Candidates& RoomLayoutPicker::NoCandidates() {
    static const Candidates none;
    return none;
}

// The number is requested before the check for an empty list; swapping the two could shift later
// results from the same stream.
const Room_Figure* RoomLayoutPicker::PickWeighted(const Candidates& candidates) {
    sum = candidates.totalWeight;
    const int a = GameRandom::Range(GameRandom::RandomType::levelGen, 0, sum);
    // The first shape whose running weight passes the draw: each shape takes `weight` of the draws. The
    // search halves without branches, since the draw makes every branch a coin toss for the processor.
    const std::vector<Candidate>& shapes = candidates.shapes;
    if (shapes.empty()) return emptyLayout.Room_Figure.Get();
    const Candidate* base = shapes.data();
    // With running weights 3, 4 and 6, a draw of 5 moves `base` to the second shape, and the step
    // after the loop takes it to the third. Draws 0 to 2 give the first shape, 3 the second, 4 and
    // 5 the third.
    for (size_t n = shapes.size(); n > 1; n -= n / 2) base += base[n / 2].runningWeight <= a ? n / 2 : 0;
    if (base->runningWeight <= a) ++base;
    // `base` can pass the end when all weights are zero; the first shape then stands in.
    return base < shapes.data() + shapes.size() ? base->figure : shapes.front().figure;
}

const Room_Figure* RoomLayoutPicker::GetRandomLayout(const RoomType* type, const Room_Figure& owner,
                                                     Vec2Int curentExit, bool canBeLarge) {
    if (!type) return GetRandomLayout(owner, curentExit, canBeLarge);
    // Leaves without drawing, so such a kind does not advance the stream.
    if (!type->HasSpecialFigure) return emptyLayout.Room_Figure.Get();
    const std::optional<Layouts> special = SpecialLayoutsOf(*type, SpecialForm::exit);
    return PickWeighted(special ? CandidatesFor(*special, owner, curentExit, canBeLarge) : NoCandidates());
}

const Room_Figure* RoomLayoutPicker::GetRandomLayout(const Room_Figure& owner, Vec2Int curentExit,
                                                     bool canBeLarge) {
    return PickWeighted(CandidatesFor(Layouts::catalogue, owner, curentExit, canBeLarge));
}

// Here `owner` is the room already standing, and the shape is for the cell beside it. Owner at (2,
// 3) and neighbour at (3, 3) give the offset (1, 0). Unlike the exit form, a null type yields the
// empty layout, not a catalogue shape.
const Room_Figure* RoomLayoutPicker::GetRandomLayout(const RoomType* type, const Room_Figure& owner,
                                                     Vec2Int ownerPos, Vec2Int neighbourPos,
                                                     bool canBeLarge) {
    if (!type || !type->HasSpecialFigure) return emptyLayout.Room_Figure.Get();
    const std::optional<Layouts> special = SpecialLayoutsOf(*type, SpecialForm::cell);
    const Candidates& candidates =
        special ? CandidatesFor(*special, owner, neighbourPos - ownerPos, canBeLarge) : NoCandidates();
    // Only reports; the pick below still returns the empty layout's shape.
    if (candidates.shapes.empty()) engine::Log::Error("Picker Error");
    return PickWeighted(candidates);
}

// Matches by address and searches the catalogue alone, so a shape listed only among the special
// layouts gets the first catalogue entry's view.
engine::TemplateRef RoomLayoutPicker::GetRoomObjectFromLayout(const Room_Figure* room_Figure) const {
    for (const LayoutHolder& h : LayoutHolders)
        if (h.Room_Figure.Get() == room_Figure) return h.Room;
    return LayoutHolders.empty() ? engine::TemplateRef() : LayoutHolders.front().Room;
}

engine::TemplateRef RoomLayoutPicker::GetRoomObjectFromLayout(const Room_Figure* room_Figure,
                                                              const RoomType* type) const {
    // Tested first, so a secret room's own shape has no say in its view.
    if (type && type->isSecretRoom) return emptyLayout.Room;
    return GetRoomObjectFromLayout(room_Figure);
}

// Array order decides between equal matches and weights play no part. `result` is set on failure
// too, so callers must look at the return value to tell a match from the fallback.
bool RoomLayoutPicker::TryFindFigure(const std::vector<Vec2Int>& exits, const Room_Figure*& result) const {
    for (const LayoutHolder& h : LayoutHolders) {
        if (HasSameExits(*h.Room_Figure, exits)) {
            result = h.Room_Figure.Get();
            return true;
        }
    }
    result = emptyLayout.Room_Figure.Get();
    return false;
}

bool RoomLayoutPicker::TryFindFigure(const std::vector<Vec2Int>& exits, const Room_Figure& sameRoomAs,
                                     const Room_Figure*& result) const {
    for (const LayoutHolder& h : LayoutHolders) {
        if (IsFigureForSameRoom(sameRoomAs, *h.Room_Figure) && HasSameExits(*h.Room_Figure, exits)) {
            result = h.Room_Figure.Get();
            return true;
        }
    }
    result = emptyLayout.Room_Figure.Get();
    return false;
}

bool RoomLayoutPicker::IsFigureForSameRoom(const Room_Figure& a, const Room_Figure& b) {
    return a.isLarge == b.isLarge && a.RoomTiles == b.RoomTiles;
}

// The figure itself is among the results when the catalogue lists it, and a figure listed twice
// appears twice.
std::vector<const Room_Figure*> RoomLayoutPicker::GetAllLayoutsVariations(const Room_Figure& figure) const {
    std::vector<const Room_Figure*> out;
    for (const LayoutHolder& h : LayoutHolders)
        if (IsFigureForSameRoom(figure, *h.Room_Figure)) out.push_back(h.Room_Figure.Get());
    return out;
}

ENGINE_ASSET(RoomLayoutPicker);

}  // namespace game
