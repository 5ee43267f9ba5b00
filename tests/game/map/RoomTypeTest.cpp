// Room kinds: their language keys, the uniqueness check, and the fixed ids the shipped content relies on.
#include <gtest/gtest.h>

#include "engine/core/Content.h"
#include "game/map/RoomType.h"
#include "tests/support/ContentFolder.h"

namespace {

// Checks room kinds at two levels: a small made-up catalogue that breaks the uniqueness rules, and
// the real content folder with its fixed ids. Both go through engine::Content and look the kinds
// up by asset id, not by typeId.
TEST(RoomTypeTest, KindsSharingAnIdOrANameAreRefused) {
    testing_support::ContentFolder folder;
    folder.Write("assets/rooms.json", R"([
        {"type": "RoomType", "id": "rooms/A", "typeId": 3, "typeName": "Shop"},
        {"type": "RoomType", "id": "rooms/B", "typeId": 3, "typeName": "Library"},
        {"type": "RoomType", "id": "rooms/C", "typeId": 4, "typeName": "Shop"}])");
    engine::Content content(folder.path());
    const engine::ContentProblems problems = content.Validate();
    // The clash is reported on the later kind and names the earlier one. B repeats only A's number
    // and C only A's name, so each rule is tested alone.
    EXPECT_TRUE(problems.Mentions({"rooms/B", "typeId 3 is also used by rooms/A"})) << problems.ToString();
    EXPECT_TRUE(problems.Mentions({"rooms/C", "typeName \"Shop\" is also used by rooms/A"}))
        << problems.ToString();

    // The kinds stay readable after a validation that found problems.
    const auto* shop = content.assets().Get<game::RoomType>("rooms/A");
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->NameKey(), "RoomType_Name_Shop");
    EXPECT_EQ(shop->GetLocalizationIDs(), (std::vector<std::string>{"RoomType_Name_Shop"}));
}

// Changing an id here would make stored numbers point at another kind. The table covers only the
// kinds listed, so a new kind needs a row to be pinned.
TEST(RoomTypeTest, ShippedKindsKeepTheIdsThatLayoutsAndSavesRelyOn) {
    engine::Content content(UG_CONTENT_DIR);
    ASSERT_TRUE(content.Load().empty()) << content.problems().ToString();
    struct Expected {
        const char* asset;
        int id;
        bool secret;
        bool specialFigure;
    } expected[] = {
        {"rooms/Boss", 0, false, true},        {"rooms/Treasure", 1, false, true},
        {"rooms/Start", 2, false, false},      {"rooms/Guardian", 4, false, true},
        {"rooms/SuperSecret", 10, true, true}, {"rooms/StarterSecret", 11, true, true},
        {"rooms/Secret", 12, true, false},     {"rooms/Angel", 13, true, true},
    };
    for (const Expected& e : expected) {
        const auto* type = content.assets().Get<game::RoomType>(e.asset);
        // Stops the test before the null pointer is read below.
        ASSERT_NE(type, nullptr) << e.asset;
        EXPECT_EQ(type->id, e.id) << e.asset;
        EXPECT_EQ(type->isSecretRoom, e.secret) << e.asset;
        EXPECT_EQ(type->HasSpecialFigure, e.specialFigure) << e.asset;
    }
}

}  // namespace
