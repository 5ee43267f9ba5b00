// RunStartDataAgent: what the next run is (a normal run, a daily or a weekly one), its campaign and its
// challenge (none for a plain campaign run). The main menu's start buttons, the challenge tiles and the timed
// runs' buttons write it; the preparation window reads it and the universal start button starts the run it
// names. Kept across scene loads; the newest copy wins (a menu scene loaded again brings a new copy, which
// takes the place of the old one).
//   {"type": "RunStartDataAgent", "campaign": "campaigns/Normal_C"}
#pragma once

#include <cstdint>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

class ChallengeRunData;
class CompainLevelsData_SO;

class RunStartDataAgent : public engine::Component {
public:
    enum class RunType : std::int32_t { normal = 0, daily = 1, weekly = 2 };

    static inline RunStartDataAgent* Instance = nullptr;
    // The next run was named again (SetUp), e.g. by a start button whose click also opens the screen that
    // reads it.
    static inline engine::Event<> Changed;

    RunType runType = RunType::normal;
    engine::AssetRef<CompainLevelsData_SO> campaign;
    engine::AssetRef<ChallengeRunData> challenge;  // none: a plain campaign run

    void Read(engine::FieldReader& r) override;

    void SetUp(RunType type, CompainLevelsData_SO* newCampaign, ChallengeRunData* newChallenge);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game

template <>
struct engine::EnumNames<game::RunStartDataAgent::RunType> {
    using T = game::RunStartDataAgent::RunType;
    static constexpr std::pair<std::string_view, T> values[] = {
        {"normal", T::normal}, {"daily", T::daily}, {"weekly", T::weekly}};
};
