// The score of a timed run: lines designed in the level scene (ScoreEntryData), each driven by a behaviour
// that listens to the run's events and sets how many times the line's value counts (`CurentStack`).
//   {"name": "Rooms", "components": [
//       {"type": "ScoreEntryData", "DisplayName": "Rooms", "Value": 10, "CurentStack": 0, "entryType": "RoomUnlock",
//        "positive": true, "Behaviour": "Rooms"}, {"type": "ScoreBehaviour_RoomUnlock"}]}
// ("type" in content is the component's class, so the line's kind is read from "entryType".)
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/foundation/localization/ILocalizationCollectable.h"

namespace game {

class GameProgressionController;
class MainGameLevelMapController;
class Player;
class ScoreCollectionController;
class ScoreEntryBehaviourBase;

enum class ScoreEntryType : std::int32_t {
    RunWin = 0,
    RoomUnlock = 1,
    Combo = 2,
    FastClear = 3,
    NoDamageBonus = 4,
    NoItemBonus = 5,
    DamageTake = 6
};

class ScoreEntryData : public engine::Component, public ILocalizationCollectable {
public:
    std::string DisplayName;  // text key "ScoreEntry_Name_" + DisplayName
    bool positive = false;    // shown in the positive colour
    bool specail = false;     // the stack shown in the special colour
    int Value = 0;            // points per stack
    int CurentStack = 0;      // starts from the designer's value
    engine::Ref<ScoreEntryBehaviourBase> Behaviour;
    ScoreEntryType type = ScoreEntryType::RunWin;

    void Read(engine::FieldReader& r) override;

    std::string NameKey() const { return "ScoreEntry_Name_" + DisplayName; }
    int Points() const { return CurentStack > 0 ? CurentStack * Value : 0; }

    std::vector<LocalizedString> OnLocalizationCollection() const override { return {{NameKey(), DisplayName}}; }
    std::vector<std::string> GetLocalizationIDs() const override { return {NameKey()}; }
    bool SkipLocalization() const override { return DisplayName.empty(); }
};

// What drives a line: listens to the run and changes its line. Each behaviour's listeners stay until the
// scene unloads.
class ScoreEntryBehaviourBase : public engine::Component {
public:
    ScoreEntryData* parent = nullptr;
    ScoreCollectionController* collector = nullptr;  // the line's collector, set before it subscribes

    virtual void SubscribeEntry(MainGameLevelMapController* main, GameProgressionController* progression,
                                Player* player) = 0;
    virtual void UnSubscribeEnrtry(MainGameLevelMapController* main, GameProgressionController* progression,
                                   Player* player) = 0;
    void SetUp(ScoreEntryData* line, MainGameLevelMapController* main, GameProgressionController* progression,
               Player* player) {
        parent = line;
        SubscribeEntry(main, progression, player);
    }
};

}  // namespace game

template <>
struct engine::EnumNames<game::ScoreEntryType> {
    using T = game::ScoreEntryType;
    static constexpr std::pair<std::string_view, T> values[] = {
        {"RunWin", T::RunWin},           {"RoomUnlock", T::RoomUnlock},       {"Combo", T::Combo},
        {"FastClear", T::FastClear},     {"NoDamageBonus", T::NoDamageBonus}, {"NoItemBonus", T::NoItemBonus},
        {"DamageTake", T::DamageTake}};
};
