// The run's statistics: what they count, the win streak, and their part of the run save.
#include "game/run/endofrun/StatisticsController.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/board/hub/GameMapRoomUnlockController.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/map/Room.h"
#include "game/map/RoomType.h"
#include "game/run/campaign/CompainLevelsData_SO.h"
#include "game/run/endofrun/IAchievementsController.h"
#include "game/run/endofrun/IWinStreak.h"
#include "game/run/items/Item.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerItemsController.h"
#include "game/run/progression/IChallengeRegistry.h"
#include "game/run/progression/GameProgressionController.h"

namespace game {

namespace {

// [d.]hh:mm:ss[.fffffff], the form of the play-time log line.
std::string FormatTimeSpan(double seconds) {
    // Rounding to whole ticks first lets seconds and fraction come from the same integer: 3661.5
    // seconds become 36615000000 ticks, so whole is 3661, fraction is 5000000 and the text is
    // 01:01:01.5000000.
    const long long ticks = std::llround(seconds * 1e7);  // 100 ns
    const long long whole = ticks / 10'000'000, fraction = ticks % 10'000'000;
    const long long days = whole / 86400, hours = whole / 3600 % 24, minutes = whole / 60 % 60,
                    secs = whole % 60;
    char buffer[64];
    // n is the length written so far. Without full days it is 0 and the hours start the buffer;
    // 90061 seconds give "1." first and then 01:01:01.
    int n = days ? std::snprintf(buffer, sizeof buffer, "%lld.", days) : 0;
    n += std::snprintf(buffer + n, sizeof buffer - static_cast<size_t>(n), "%02lld:%02lld:%02lld", hours,
                       minutes, secs);
    // The fraction is padded to seven digits because it counts ticks: 5 ticks must read .0000005,
    // not .5.
    if (fraction) std::snprintf(buffer + n, sizeof buffer - static_cast<size_t>(n), ".%07lld", fraction);
    return buffer;
}

}  // namespace

void StatisticsController::Read(engine::FieldReader& r) {
    r.Field("GameProgressionController", GameProgressionController);
    r.Field("MainGameLevelMapController", MainGameLevelMapController);
    r.Field("ChallengeRunController", ChallengeRunController);
    r.Field("Player", Player);
    r.Field("secretRooms", secretRooms);
}

// Drops the fraction and pads nothing, unlike the log form: 3661.9 seconds read "1:1:1". Hours are
// taken modulo 24.
std::string StatisticsController::FormatTimePlayed(double seconds) {
    const long long whole = static_cast<long long>(seconds);
    return std::to_string(whole / 3600 % 24) + ":" + std::to_string(whole / 60 % 60) + ":" +
           std::to_string(whole % 60);
}

// Counts only the steps that carry a level: five steps, one of them without a level, give 4. A
// null campaign gives 0.
int StatisticsController::GetLevelCount(const CompainLevelsData_SO* campaign) {
    int count = 0;
    if (campaign)
        for (const auto& step : campaign->levels) count += step.level ? 1 : 0;
    return count;
}

// --- life ---

void StatisticsController::Awake() {
    // Runs before Instance is set and before any listener is added, so no event is counted ahead
    // of the load.
    LoadSavedPart();
    Instance = this;
    if (IChallengeRegistry* registry = ChallengeRunController.Get()) {
        registry->ChallengeStarted.Add(*this, [this](ChallengeRunData* c) { OnChallengeStarted(c); });
        registry->ChallengeFail.Add(*this, [this](ChallengeRunData*) { OnRunOver(false); });
        registry->ChallengeVictory.Add(*this, [this](ChallengeRunData*) { OnRunOver(true); });
    }
    if (IAchievementsController* achievements = IAchievementsController::Find(world()))
        achievements->AddNewAchievmentUnlockedListener(
            *this, [this](IRunAchievement& a) { OnAchievementUnlocked(a); });
}

// Fills references that were not set from the other controllers' singletons, then subscribes to
// them. This class sets its own Instance in Awake; waiting for Start gives the others the chance
// to have done the same. A controller that is still absent is skipped, and its events are not
// counted.
void StatisticsController::Start() {
    // The member has the same name as its class, so the type can only be reached here with the
    // game:: prefix.
    if (!GameProgressionController) GameProgressionController = game::GameProgressionController::Instance;
    if (!MainGameLevelMapController) MainGameLevelMapController = game::MainGameLevelMapController::Instance;
    if (!Player) Player = game::Player::instance;
    if (game::MainGameLevelMapController* main = MainGameLevelMapController.Get()) {
        if (main->GameMapRoomUnlockController)
            main->GameMapRoomUnlockController->roomUnlocked.Add(*this,
                                                                [this](Room& room) { OnRoomUnlocked(room); });
        // Counts on from the number that LoadAwake restored.
        main->onVictory.Add(*this, [this] { ++levelsCompleted; });
    }
    if (Player && Player->itemsController)
        Player->itemsController->ItemAdded.Add(*this, [this](Item* item) { OnItemAdded(item); });
}

// Takes back the listeners added in Awake; those added in Start are not touched here.
void StatisticsController::OnDisable() {
    // The registry and the achievements outlive the scene.
    if (IChallengeRegistry* registry = ChallengeRunController.Get()) {
        registry->ChallengeStarted.RemoveAll(*this);
        registry->ChallengeFail.RemoveAll(*this);
        registry->ChallengeVictory.RemoveAll(*this);
    }
    if (IAchievementsController* achievements = IAchievementsController::Find(world()))
        achievements->RemoveNewAchievmentUnlockedListeners(*this);
}

void StatisticsController::OnDestroy() {
    // An older controller going after a newer one has taken over leaves the newer one in place.
    if (Instance == this) Instance = nullptr;
}

void StatisticsController::Update() {
    // Real time: a paused game clock does not stop the play time.
    gameTimePlayed += time().unscaledDeltaTime;
}

// --- what is counted ---

void StatisticsController::OnChallengeStarted(const ChallengeRunData*) {
    // ChallengeStarted is subscribed to in Awake, so it can arrive before Start has filled this
    // reference; the singleton covers that case.
    const game::GameProgressionController* progression = GameProgressionController.Get();
    if (!progression) progression = game::GameProgressionController::Instance;
    // The progression's own campaign has priority and the registry's is the fallback. With neither
    // a campaign nor a registry, maxLevelCount keeps its value.
    if (progression && progression->Campaign())
        maxLevelCount = GetLevelCount(progression->Campaign());
    else if (ChallengeRunController)
        maxLevelCount = GetLevelCount(ChallengeRunController->RunCampaign());
}

// Called for both outcomes of a challenge. The result is recorded even when no win streak is found
// to update.
void StatisticsController::OnRunOver(bool won) {
    isRunWin = won;
    if (IWinStreak* streak = IWinStreak::Find(world()))
        won ? streak->AddWinstreak() : streak->RemoveWinstreak();
}

// Rewards are paid only here, at the unlock. LoadAwake refills the same list without calling
// GiveRewards, so continuing a saved run does not pay them again.
void StatisticsController::OnAchievementUnlocked(IRunAchievement& achievement) {
    achievementsUnlocked.push_back(&achievement);
    achievement.GiveRewards();
}

void StatisticsController::OnRoomUnlocked(const Room& room) {
    // Keeps the kind of room, not the room itself. Two secret rooms of one kind make two entries,
    // so the summary shows two icons.
    if (room.IsSecret()) roomsUnlocked.push_back(room.type);
}

void StatisticsController::OnItemAdded(const Item* item) {
    // Stores the name and the sprite instead of a pointer to the item, so the summary does not
    // need the item to still exist.
    if (item) ItemsCollected.push_back({item->Name, item->Sprite.Get()});
}

// --- the run save ---

void StatisticsController::LoadAwake(std::shared_ptr<StatisticsSaveData> data) {
    // The data is used without a check, so callers must pass a non-null pointer.
    gameTimePlayed = data->gameTimePlayed;
    levelsCompleted = data->levelsCompleted;
    RevivesUsed = data->revivesUsed;
    // Emptied first, so that a load replaces the list instead of adding to it.
    roomsUnlocked.clear();
    // Saved ids are turned back into kinds through secretRooms, so a kind missing from that list
    // is dropped on load. The break takes one kind per saved id, which keeps repeats as they were:
    // ids 4, 4 give two entries.
    for (int id : data->roomIds)
        for (const auto& kind : secretRooms)
            if (kind && kind->id == id) {
                roomsUnlocked.push_back(kind.Get());
                break;
            }
    // An id the achievements do not know is left out, and without an achievements controller the
    // list stays empty.
    achievementsUnlocked.clear();
    if (IAchievementsController* achievements = IAchievementsController::Find(world()))
        for (int id : data->achievementsIds)
            if (IRunAchievement* achievement = achievements->GetAchievment(id))
                achievementsUnlocked.push_back(achievement);
    if (!GameProgressionController) GameProgressionController = game::GameProgressionController::Instance;
}

// Builds a new save object on each request. Room kinds and achievements are pointers in memory, so
// they are written as ids, in list order and with repeats, for LoadAwake to look up again.
std::shared_ptr<StatisticsSaveData> StatisticsController::SaveDataRequest() {
    engine::Log::Info("PlayTime: " + FormatTimeSpan(gameTimePlayed));
    auto data = std::make_shared<StatisticsSaveData>();
    for (const RoomType* kind : roomsUnlocked) data->roomIds.push_back(kind->id);
    for (const IRunAchievement* achievement : achievementsUnlocked)
        data->achievementsIds.push_back(achievement->AchievementId());
    data->levelsCompleted = levelsCompleted;
    data->gameTimePlayed = gameTimePlayed;
    data->revivesUsed = RevivesUsed;
    return data;
}

ENGINE_COMPONENT(StatisticsController);

}  // namespace game
