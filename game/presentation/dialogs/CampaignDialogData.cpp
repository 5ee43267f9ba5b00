// The campaign's dialog pools and their gates.
#include "game/presentation/dialogs/CampaignDialogData.h"

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "game/presentation/dialogs/DialogData.h"
#include "game/meta/achievements/AchievementsController.h"

namespace game {

// Chooses the dialog a campaign plays at a given moment: a GetDialog_ call hands its pool to Draw,
// GetRandomData gathers the holders whose achievement gates pass, and one of them is taken at
// random. The gates are asked anew at each draw, so a pool can offer other dialogs once an
// achievement is unlocked. The drawn holder is kept as a pointer into the pool's vector, so it
// holds good only while that vector is left unchanged.
void CampaignDialogData::DialogHolder::Read(engine::FieldReader& r) {
    r.Field("unlockedAchievement", unlockedAchievement);
    r.Field("lockedAchievement", lockedAchievement);
    r.Field("data", data);
}

bool CampaignDialogData::DialogHolder::CanInvoke(const game::AchievementsController* achievements) const {
    auto unlocked = [achievements](const Achievment* achievement) {
        return achievements && achievements->IsUnlocked(achievement);
    };
    if (unlockedAchievement && !unlocked(unlockedAchievement.Get())) return false;
    // With both gates set, the holder is open while the first achievement is unlocked and the
    // second is not; with neither set it is open at each draw.
    return !lockedAchievement || !unlocked(lockedAchievement.Get());
}

void CampaignDialogData::Read(engine::FieldReader& r) {
    r.Field("onCampaignStart", onCampaignStart);
    r.Field("OnDeath", OnDeath);
    r.Field("OnLastLevelReached", OnLastLevelReached);
    r.Field("onCampaignFinish", onCampaignFinish);
    r.Field("AchievementsController", AchievementsController);
}

const CampaignDialogData::DialogHolder* CampaignDialogData::GetRandomData(
    const std::vector<DialogHolder>& pool) const {
    const game::AchievementsController* achievements = AchievementsController.Get();
    std::vector<const DialogHolder*> open;
    for (const DialogHolder& holder : pool)
        if (holder.CanInvoke(achievements)) open.push_back(&holder);
    if (open.empty()) return nullptr;
    // The upper bound has to be exclusive: three open holders ask for 0 to 3 and need an index of
    // 0, 1 or 2.
    return open[static_cast<size_t>(engine::Random::Global().Range(0, static_cast<int>(open.size())))];
}

bool CampaignDialogData::Draw(const std::vector<DialogHolder>& pool, DialogData*& data) {
    curent = GetRandomData(pool);
    // A drawn holder may have no dialog; the draw then gives false although `curent` is set.
    data = curent ? curent->data.Get() : nullptr;
    return data != nullptr;
}

ENGINE_ASSET(CampaignDialogData);

}  // namespace game
