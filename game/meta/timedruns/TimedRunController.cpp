// The weekly and daily runs' controllers.
#include "game/meta/timedruns/TimedRunController.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/foundation/options/GamePlayOptions.h"
#include "game/foundation/profile/SaveLoadController.h"
#include "game/foundation/random/GameRandom.h"
#include "game/meta/timedruns/TimedRunSaveHolders.h"
#include "game/meta/timedruns/WeeklyRunChallengeData.h"

namespace game {

namespace {

// A stream state that depends on the seed alone: every player of a period starts from the same states.
engine::RandomState SeededState(int seed) { return engine::Random(static_cast<std::uint32_t>(seed)).GetState(); }

// Overwrites the current state of both streams, so it has to run before the run draws from either
// of them. Whatever was drawn earlier no longer matters, and seeding again with the same pair
// rewinds both to the same start.
void SeedStreams(int levelSeed, int itemSeed) {
    GameRandom::SetState(GameRandom::RandomType::levelGen, SeededState(levelSeed));
    GameRandom::SetState(GameRandom::RandomType::itemPooling, SeededState(itemSeed));
}

// Gives the address of the id inside the holder's record, so writing through it changes only the
// record in memory; SaveRecord has to follow for the store to get it. Null when there is no store
// or it has no such holder.
template <class Holder>
int* StoredIdOf() {
    Holder* holder = nullptr;
    SaveLoadController* store = SaveLoadController::Instance;
    return store && store->TryGetSaveLoadComponent(holder) ? &holder->StoredId() : nullptr;
}

// Does nothing, without a message, when the store or the holder is absent. The run can still be
// played then, but IsAttmptedThisWeek has no record to find.
template <class Holder>
void SaveRecord() {
    Holder* holder = nullptr;
    if (SaveLoadController* store = SaveLoadController::Instance; store && store->TryGetSaveLoadComponent(holder))
        holder->Save_SaveData(*store);
}

}  // namespace

void TimedRunController::Read(engine::FieldReader& r) {
    r.Required("allRuns", allRuns);
    r.Field("mainLeaderboardController", mainLeaderboardController);
}

// T has to be the caller's own class, because the cast down from the base is unchecked. Each mode
// passes its own static pointer, so a weekly and a daily controller never displace one another.
template <class T>
bool TimedRunController::TakeInstance(T*& instance) {
    if (instance && instance != this) {
        world().Destroy(&gameObject());
        return false;
    }
    instance = static_cast<T*>(this);
    world().DontDestroyOnLoad(&gameObject());
    return true;
}

// The choice made here can grow old, since the object outlives scenes and a period may turn
// meanwhile. GetCampaignAndChallenge therefore picks again.
void TimedRunController::Start() {
    FillFromChildren(mainLeaderboardController);
    SetCurentRun();
}

// Without a timer the id is 0, which equals the stored id of a new profile, so BeginAttempt then
// refuses the run as already played.
int TimedRunController::PeriodId() const {
    const TimedRunTimer* timer = Timer();
    return timer ? timer->PeriodId() : 0;
}

// Draws from a local generator, so asking for the run leaves the shared streams untouched. The
// pick depends on the id and the list's length: adding, removing or reordering entries can change
// the run of a current period.
WeeklyRunChallengeData* TimedRunController::RunOfPeriod(int periodId) const {
    if (allRuns.empty()) return nullptr;
    engine::Random pick(static_cast<std::uint32_t>(periodId));
    return allRuns[static_cast<size_t>(pick.Range(0, static_cast<int>(allRuns.size())))].Get();
}

bool TimedRunController::GetCampaignAndChallenge(CompainLevelsData_SO*& campaign, ChallengeRunData*& challenge) {
    // Read once, so that the seeds and the run belong to the same period even if it turns during
    // the call. For week 202608 the level seed is 202608 and the item seed 202605.
    const int id = PeriodId();
    SeedStreams(id, id - 3);
    curentRun = RunOfPeriod(id);
    campaign = nullptr;
    challenge = nullptr;
    if (!curentRun) return false;
    curentRun->GetChallengeAndCampaign(challenge, campaign);
    return true;
}

// Serves both modes despite its name, through the virtual flag and record. The flag is set even
// when there is no record to write.
void TimedRunController::OnWeeklyRunStat() {
    SetRunning(true);
    if (int* stored = StoredAttempt()) {
        *stored = PeriodId();
        SaveAttempt();
    }
}

// Only equality counts: a stored 2026064 blocks that day and stops blocking as soon as the clock
// gives 2026065.
bool TimedRunController::IsAttmptedThisWeek() const {
    const int* stored = StoredAttempt();
    return stored && *stored == PeriodId();
}

bool TimedRunController::BeginAttempt(CompainLevelsData_SO*& campaign, ChallengeRunData*& challenge) {
    // Cleared first, so a refused caller holds null pointers and not leftovers.
    campaign = nullptr;
    challenge = nullptr;
    const char* mode = Board() == LeaderboardType::weekly ? "weekly" : "daily";
    if (IsAttmptedThisWeek()) {
        engine::Log::Warning(std::string("The ") + mode + " run of this period has been played already");
        return false;
    }
    // Checked before anything is recorded, so an empty list does not use up the period's attempt.
    if (!RunOfPeriod(PeriodId())) {
        engine::Log::Error(std::string("No ") + mode + " run to play");
        return false;
    }
    // Recorded before the run is handed out, so leaving the run halfway still counts as the
    // attempt.
    OnWeeklyRunStat();
    GetCampaignAndChallenge(campaign, challenge);
    GamePlayOptions::easyModeForRun = true;
    return campaign != nullptr;
}

// Weekly is tested first and wins should both flags be set.
TimedRunController* TimedRunController::Playing() {
    if (WeeklyRunController::instance && WeeklyRunController::instance->isWeeklyRun)
        return WeeklyRunController::instance;
    if (DailyRunController::instance && DailyRunController::instance->isDailyRun)
        return DailyRunController::instance;
    return nullptr;
}

// Answers whether or not that mode is being played, and gives null too while its controller does
// not exist.
TimedRunController* TimedRunController::OfBoard(LeaderboardType board) {
    switch (board) {
        case LeaderboardType::weekly: return WeeklyRunController::instance;
        case LeaderboardType::daily: return DailyRunController::instance;
        case LeaderboardType::globalRank: break;
    }
    return nullptr;
}

// Can be called when no timed run is on or a controller is absent; the held easy mode is cleared
// in any case.
void TimedRunController::EndTimedRuns() {
    if (WeeklyRunController::instance) WeeklyRunController::instance->isWeeklyRun = false;
    if (DailyRunController::instance) DailyRunController::instance->isDailyRun = false;
    GamePlayOptions::easyModeForRun = false;
}

// --- the two modes ---

void WeeklyRunController::Read(engine::FieldReader& r) {
    TimedRunController::Read(r);
    r.Field("timer", timer);
}
void WeeklyRunController::Awake() { TakeInstance(instance); }
void WeeklyRunController::OnDestroy() {
    // A duplicate destroyed by TakeInstance comes through here as well; without the comparison it
    // would clear the pointer to the surviving controller.
    if (instance == this) instance = nullptr;
}
// The assigned timer comes first, then one on the same object. Both may be missing, which is why
// PeriodId tests for null.
TimedRunTimer* WeeklyRunController::Timer() const {
    return timer ? static_cast<TimedRunTimer*>(timer.Get()) : GetComponent<WeeklyRunTimerController>();
}
int* WeeklyRunController::StoredAttempt() const { return StoredIdOf<WeeklyRunSaveDataHolder>(); }
void WeeklyRunController::SaveAttempt() const { SaveRecord<WeeklyRunSaveDataHolder>(); }

void DailyRunController::Read(engine::FieldReader& r) {
    TimedRunController::Read(r);
    r.Field("timer", timer);
}
void DailyRunController::Awake() { TakeInstance(instance); }
void DailyRunController::OnDestroy() {
    if (instance == this) instance = nullptr;
}
TimedRunTimer* DailyRunController::Timer() const {
    return timer ? static_cast<TimedRunTimer*>(timer.Get()) : GetComponent<DailyRunTimerController>();
}
// A record separate from the weekly one, so playing one mode leaves the other's attempt open.
int* DailyRunController::StoredAttempt() const { return StoredIdOf<DailyRunSaveDataHolder>(); }
void DailyRunController::SaveAttempt() const { SaveRecord<DailyRunSaveDataHolder>(); }

ENGINE_COMPONENT(WeeklyRunController);
ENGINE_COMPONENT(DailyRunController);

}  // namespace game
