// Fixtures for generation tests.
#include "tests/game/generation/GenerationTestKit.h"

#include <gtest/gtest.h>

namespace generation_tests {

// The static is filled on the first call and the object is never deleted, so the reference stays
// valid until the process ends. Every caller shares the same mutable content, so a change made by
// one test is seen by later ones. Load problems fail the test that calls first, but the content is
// still returned.
engine::Content& ShippedContent() {
    static engine::Content* content = [] {
        auto* c = new engine::Content(UG_CONTENT_DIR);
        const engine::ContentProblems& problems = c->Load();
        EXPECT_TRUE(problems.empty()) << problems.ToString();
        return c;
    }();
    return *content;
}

GrowthFixture::GrowthFixture() {
    // The fifteen non-empty subsets of four doors (2^4 - 1); the doorless cell is left out.
    for (const char* doors :
         {"N", "E", "S", "W", "NE", "NS", "NW", "ES", "EW", "SW", "NES", "NEW", "NSW", "ESW", "NESW"}) {
        game::RoomLayoutPicker::LayoutHolder holder;
        holder.Room_Figure.Set(&kit.Cell(doors));
        picker.LayoutHolders.push_back(holder);
    }
    picker.emptyLayout.Room_Figure.Set(&cross);
    generator.starRoom.Set(&cross);
    generator.Entrance.Set(&start);
    params.LevelGenerator.Set(&generator);
    params.RoomLayoutPicker.Set(&picker);
    params.maxRoomsCount = 8;
    params.minDeadEndsCount = 1;
}

game::LevelGeneratorParams::RoomTypeContainer GrowthFixture::Container(const game::RoomType& kind, int count,
                                                                       float chance, bool cancel) {
    game::LevelGeneratorParams::RoomTypeContainer c;
    c.RoomType.Set(&kind);
    c.count = count;
    c.chanceToGen = chance;
    c.cancelGenerationIfNotGenerated = cancel;
    return c;
}

}  // namespace generation_tests
