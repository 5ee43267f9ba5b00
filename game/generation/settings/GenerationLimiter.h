// The generation limiter: before a rule places the last room of its kind, it counts the cells that score
// exactly as well as the wanted ones (the ambiguous cells) and refuses when there are more than the kind
// allows; the accepted counts add up to an overall count that must stay within a maximum for the attempt.
// The kinds' overflow handlers record ambiguous cells for the overflow patcher.
#pragma once

#include <climits>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Math.h"
#include "game/generation/settings/RuleCostMap.h"

namespace game {

class RoomType;

class GenerationLimiter : public engine::DataAsset {
public:
    class LimiterData {
    public:
        engine::AssetRef<const RoomType> roomType;
        int maxCount = 0;
        void Read(engine::FieldReader& r);
    };

    // The cells recorded in this attempt: `positions` are patched by closing an exit that points at them,
    // `blockedPositions` by opening one towards them. Neither ever lists a cell twice.
    class LimiterOverflowData {
    public:
        std::vector<Vec2Int> positions;
        std::vector<Vec2Int> blockedPositions;
        void AddPositions(Vec2Int pos);
        void AddPositions(const std::vector<Vec2Int>& pos);
        void AddPositions_Blocked(Vec2Int pos);
        void AddPositions_Blocked(const std::vector<Vec2Int>& pos);
        // Removes the first occurrence of each given cell from `positions`.
        void SubtractPositions(const std::vector<Vec2Int>& pos);
        void SubtractPositions(Vec2Int pos);
    };

    // One kind's check, made per call.
    class SecretRoomLimiter {
    public:
        const game::RoomType* RoomType = nullptr;
        GenerationLimiter* main = nullptr;
        int maxPositionsCount = 0;

        // The ambiguous cells beyond the wanted ones: entries after the last wanted one that tie with it;
        // the largest int when the list holds fewer entries than wanted.
        static int GetCostMapMaxCount(const RuleCostMap& costMap, int roomCount);
        // Accepts when the count is within the limit, adding it to the overall count.
        bool IsCorrect(const RuleCostMap& costMap, int roomCount);
    };

    static constexpr int kDefaultMaxCount = 9;  // the limit of a kind the limiter does not list

    std::vector<LimiterData> limiterDatas;
    int overallCount = 0;
    int maxOverallCount = 0;
    int patchingMax = 1;
    LimiterOverflowData limiterOverflowData;

    void Read(engine::FieldReader& r) override;
    void Validate(engine::ContentProblems& problems) const override;

    // The kind's check against a sorted cost map; the kind's overflow handler records cells either way.
    bool IsCorrect(const game::RoomType* RoomType, const RuleCostMap& costMap, int RoomCount);
    SecretRoomLimiter GetLimiter(const game::RoomType* roomType);
    LimiterData GetData(const game::RoomType* roomType) const;
    bool IsCorrect_Overall() const { return overallCount <= maxOverallCount; }
    void AddCount(int count) { overallCount += count; }
    void ResetOverflow() { limiterOverflowData = LimiterOverflowData(); }
    void ResetCounter() {
        ResetOverflow();
        overallCount = 0;
    }
    // The best `roomCount` cells together with every cell tied with the last of them, in list order; none
    // when the list holds fewer.
    static std::vector<Vec2Int> GetCostMapMaxKeys(const RuleCostMap& costMap, int roomCount);
    // Calls f(cell) for each of those cells, in that order, without making the list.
    template <class F>
    static void ForEachMaxKey(const RuleCostMap& costMap, int roomCount, F&& f) {
        if (roomCount <= 0 || costMap.ListCount() < roomCount) return;
        for (const RuleCostMap::Entry& e : costMap.Best(roomCount)) f(e.cell);
    }
};

}  // namespace game
