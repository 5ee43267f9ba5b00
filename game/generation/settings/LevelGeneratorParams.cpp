// Level generation settings and their content checks.
#include "game/generation/settings/LevelGeneratorParams.h"

#include "engine/core/TypeRegistry.h"
#include "game/generation/settings/GenerationLimiter.h"
#include "game/generation/settings/LevelGenerator.h"
#include "game/generation/settings/MinorGenerationParams.h"
#include "game/generation/settings/RoomLayoutPicker.h"
#include "game/generation/settings/SecretRoomGenerationRule.h"
#include "game/map/RoomType.h"

namespace game {

namespace {
// Counts of 2, 0 and 1 for kinds A, B and C give A, A, C. An unset reference is not skipped: it
// adds a null entry per count, so callers must be ready for null. `chanceToGen` and
// `cancelGenerationIfNotGenerated` are not applied here and do not show in the result.
std::vector<const RoomType*> Repeated(
    const std::vector<LevelGeneratorParams::RoomTypeContainer>& containers) {
    std::vector<const RoomType*> out;
    for (const auto& c : containers)
        for (int i = 0; i < c.count; ++i) out.push_back(c.RoomType.Get());
    return out;
}
}  // namespace

MinorGenerationParams::MinorGenerationParams(const LevelGeneratorParams* params, bool ignoreLimiters_)
    : ignoreLimiters(ignoreLimiters_) {
    // Without settings only `ignoreLimiters` is taken from the arguments; the other values keep
    // their defaults.
    if (!params) return;
    maxRoomsCount = params->maxRoomsCount;
    minDeadEndsCount = params->minDeadEndsCount;
    secretRoomsCount = params->secretRoomsCount;
    giveUpRandomlyChance = params->giveUpRandomlyChance;
}

void LevelGeneratorParams::RoomTypeContainer::Read(engine::FieldReader& r) {
    r.Required("RoomType", RoomType);
    r.Field("count", count);
    r.Field("cancelGenerationIfNotGenerated", cancelGenerationIfNotGenerated);
    r.Field("chanceToGen", chanceToGen);
}

// An unset kind sorts as id 0. The ids are compared rather than subtracted, so distant values
// cannot overflow. Containers of the same kind compare equal whatever their counts.
int LevelGeneratorParams::RoomTypeContainer::CompareTo(const RoomTypeContainer& other) const {
    const int a = RoomType ? RoomType->id : 0, b = other.RoomType ? other.RoomType->id : 0;
    return a < b ? -1 : (a > b ? 1 : 0);
}

void LevelGeneratorParams::Read(engine::FieldReader& r) {
    r.Field("specailRoomTypes", specailRoomTypes);
    r.Field("bossRooms", bossRooms);
    r.Field("secretRooms", secretRooms);
    r.Field("LevelGenerator", LevelGenerator);
    r.Required("RoomLayoutPicker", RoomLayoutPicker);
    r.Field("GenerationLimiter", GenerationLimiter);
    r.Required("maxRoomsCount", maxRoomsCount);
    r.Field("minDeadEndsCount", minDeadEndsCount);
    r.Field("secretRoomsCount", secretRoomsCount);
    r.Field("giveUpRandomlyChance", giveUpRandomlyChance);
}

void LevelGeneratorParams::Validate(engine::ContentProblems& problems) const {
    // The three counts share one report, filed under `maxRoomsCount` whichever of them is
    // negative. Zero is accepted for each.
    if (maxRoomsCount < 0 || minDeadEndsCount < 0 || secretRoomsCount < 0)
        Problem(problems, "maxRoomsCount", "room, dead-end and secret-room counts must not be negative");
    if (giveUpRandomlyChance < 0 || giveUpRandomlyChance >= 1)
        Problem(problems, "giveUpRandomlyChance", "must lie in [0, 1): at 1 every exit is given up");
    // Checks one container list. `secret` states which sort of kind the list must hold, and each
    // problem is filed under a path such as `bossRooms[1].count`. One container can raise several
    // problems, because the checks do not stop at the first.
    auto check = [&](const char* field, const std::vector<RoomTypeContainer>& containers, bool secret) {
        for (size_t i = 0; i < containers.size(); ++i) {
            const RoomTypeContainer& c = containers[i];
            const std::string path = std::string(field) + "[" + std::to_string(i) + "]";
            // The skip also protects the checks below, which read through the reference.
            if (!c.RoomType) continue;  // an unresolved reference is reported by the loader
            if (c.count < 0) Problem(problems, path + ".count", "must not be negative");
            if (c.chanceToGen < 0 || c.chanceToGen > 1)
                Problem(problems, path + ".chanceToGen", "must lie in [0, 1]");
            // The text id needs the `DataAsset::` qualifier, because `RoomType` has a numeric `id`
            // of its own that hides it.
            if (c.RoomType->isSecretRoom != secret)
                Problem(problems, path + ".RoomType",
                        "\"" + c.RoomType->DataAsset::id +
                            (secret ? "\" is not a secret kind" : "\" is a secret kind"));
            // Only secret lists ask for a placement rule, so ordinary and boss kinds pass without
            // one.
            if (secret && !SecretRoomGenerationRule::Of(c.RoomType.Get()))
                Problem(problems, path + ".RoomType",
                        "\"" + c.RoomType->DataAsset::id + "\" names no placement rule");
        }
    };
    check("specailRoomTypes", specailRoomTypes, false);
    check("bossRooms", bossRooms, false);
    check("secretRooms", secretRooms, true);
}

std::vector<const RoomType*> LevelGeneratorParams::GetAllTypes() const {
    return Repeated(specailRoomTypes);
}

std::vector<const RoomType*> LevelGeneratorParams::GetBossRoomTypes() const {
    return Repeated(bossRooms);
}

// Every container whose kind bears the name contributes, in array order, so two matching
// containers with counts 1 and 2 give three entries. Unset references are skipped, and an unknown
// name gives an empty list.
std::vector<const RoomType*> LevelGeneratorParams::GetSecretRoomTypes(const std::string& name) const {
    std::vector<const RoomType*> out;
    for (const auto& c : secretRooms)
        if (c.RoomType && c.RoomType->typeName == name)
            for (int i = 0; i < c.count; ++i) out.push_back(c.RoomType.Get());
    return out;
}

// Unlike the lookup by name, this stops at the first match and reports its count instead of
// repeating the kind. `count` is written on every path, so the caller need not initialise it. A
// found kind may still come with a count of 0; test the pointer to learn whether the id exists.
const RoomType* LevelGeneratorParams::GetSecretRoomTypes(int id, int& count) const {
    for (const auto& c : secretRooms) {
        if (c.RoomType && c.RoomType->id == id) {
            count = c.count;
            return c.RoomType.Get();
        }
    }
    count = 0;
    return nullptr;
}

ENGINE_ASSET(LevelGeneratorParams);

}  // namespace game
