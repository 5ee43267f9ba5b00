// The main menu's progress summary.
#include "game/presentation/progress/MainMenu_CollectionWInodw.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/meta/achievements/AchievementsController.h"
#include "game/meta/achievements/Achievment.h"
#include "game/run/items/ItemHolder_SO.h"

namespace game {

// Counts unlocked achievements in two lists and writes them as two fractions and one percentage.
// Each OnEnable starts Fill, which waits a frame end, counts the item achievements, waits another
// and counts the rest. The static text functions take bare counts and touch no component state.
void MainMenu_CollectionWInodw::Read(engine::FieldReader& r) {
    r.Field("mainProgress", mainProgress);
    r.Field("achProgress", achProgress);
    r.Field("itemProgress", itemProgress);
    r.Field("itemAchs", itemAchs);
    r.Field("achAchs", achAchs);
    r.Field("AchievementsController", AchievementsController);
    r.Field("defaultPool", defaultPool);
}

std::string MainMenu_CollectionWInodw::ItemsText(int I, int N, int D) {
    // Items from the start count as found and as part of the total: I 5, N 20, D 30 gives "35/50".
    return std::to_string(I + D) + "/" + std::to_string(N + D);
}

std::string MainMenu_CollectionWInodw::AchievementsText(int A, int M) {
    return std::to_string(A) + "/" + std::to_string(M);
}

std::string MainMenu_CollectionWInodw::MainText(int A, int M, int I, int N) {
    // Both halvings are integer divisions that round down. With A 7, M 20, I 5, N 11 the whole is
    // 25 and the share 9/25, so "36%"; with everything unlocked both sides are equal and it reads
    // "100%".
    const int whole = M + N / 2;
    const double share = whole > 0 ? static_cast<double>(A + I / 2) / whole : 0.0;  // nothing to count: 0%
    return std::to_string(static_cast<int>(std::lround(share * 100))) + "%";
}

int MainMenu_CollectionWInodw::Unlocked(const std::vector<engine::AssetRef<Achievment>>& list) const {
    int unlocked = 0;
    // An empty reference, or a missing registry, adds 0 here, while Fill still counts the entry in
    // the total.
    for (const auto& achievement : list)
        unlocked += AchievementsController && achievement && AchievementsController->IsUnlocked(achievement.Get());
    return unlocked;
}

void MainMenu_CollectionWInodw::OnEnable() {
    StartCoroutine(Fill());
}

engine::Routine MainMenu_CollectionWInodw::Fill() {
    // The registry has read the profile by the end of the frame the menu opens in.
    co_await engine::EndOfFrame{};
    const int I = Unlocked(itemAchs), N = static_cast<int>(itemAchs.size());
    const int D = defaultPool ? static_cast<int>(defaultPool->items.size()) : 0;
    if (itemProgress) itemProgress->SetText(ItemsText(I, N, D));
    co_await engine::EndOfFrame{};
    const int A = Unlocked(achAchs), M = static_cast<int>(achAchs.size());
    if (achProgress) achProgress->SetText(AchievementsText(A, M));
    if (mainProgress) mainProgress->SetText(MainText(A, M, I, N));
}

ENGINE_COMPONENT(MainMenu_CollectionWInodw);

}  // namespace game
