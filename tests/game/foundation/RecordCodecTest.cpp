// The stored byte layout: every record type reads back exactly what it wrote, and bytes that are not ours,
// cut short or altered are refused without a crash.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

#include "engine/core/Base64.h"
#include "game/foundation/profile/GameFullaveData.h"
#include "game/foundation/profile/ProfileRecords.h"
#include "game/foundation/records/RecordCodec.h"
#include "game/foundation/records/RecordTypes.h"
#include "game/foundation/runsave/GameLevelSaveLoadData.h"
#include "game/foundation/runsave/RunSaveRecords.h"

namespace {

using namespace game;

// Builds a record and fills it in one expression. The filler is a plain function pointer, so the
// lambdas passed in can't capture anything, and T has to be named because it can't be deduced from
// a lambda. The result is held as the base type that the codec takes.
template <class T>
std::shared_ptr<Serializable> Make(void (*fill)(T&)) {
    auto r = std::make_shared<T>();
    fill(*r);
    return r;
}

// One record of every registered type, each field away from its default.
std::map<std::string, std::shared_ptr<Serializable>> Samples() {
    std::map<std::string, std::shared_ptr<Serializable>> s;
    // Keyed by the name the record itself reports, so a second sample of one type would replace
    // the first without notice.
    auto add = [&](std::shared_ptr<Serializable> r) { s[std::string(r->TypeName())] = r; };
    add(Make<SaveData>([](SaveData& r) { r.isLoadedFromDisk = r.isGameJustLoaded = true; }));
    add(Make<AchievementSaveData>([](AchievementSaveData& r) {
        r.achievementsUnlocked = {3, -1, 2147483647};
    }));
    add(Make<ChallengesSaveData>([](ChallengesSaveData& r) {
        r.challengesCompleted = {1};
        r.challengesUnlocked = {1, 2};
    }));
    add(Make<GameOptionSaveData>([](GameOptionSaveData& r) {
        // 0.1f has no exact binary form, and the 1.0f below is the upper end of the permitted
        // volume range.
        r.soundVolume = 0.1f;
        r.musicVolume = 1.0f;
        r.fullscreen = true;
        r.lastSelectedResolution = 4;
        r.screenWidth = 1280;
        r.screenHeight = 720;
        r.lastSelectedRefreshRate = 60;
        r.selectedLanguage = 1;
    }));
    add(Make<GamePlayOptionSaveData>([](GamePlayOptionSaveData& r) {
        r.useAltIcons = r.useOldRoomSprites = r.stopTimers = r.noVisualCluter = r.hideInputHelp = true;
        r.easyMode = false;
    }));
    add(Make<CheatsData>([](CheatsData& r) { r.infHP = r.infGold = r.showRooms = true; }));
    // The triggers include an empty string, non-ASCII letters, quotes and a line break. Strings
    // are stored as a byte count followed by the bytes, so none of these needs escaping.
    add(Make<TriggerSaveData>([](TriggerSaveData& r) { r.usedTriggers = {"intro", "", "Шахта \"7\"\n"}; }));
    add(Make<WeeklyRunSaveData>([](WeeklyRunSaveData& r) { r.weekId = 2911; }));
    add(Make<DailyRunSaveData>([](DailyRunSaveData& r) { r.dayId = -20400; }));
    add(Make<StatsSaveData>([](StatsSaveData& r) {
        // The sum is 0.30000000000000004, not 0.3, so a codec that shortened the number as decimal
        // text would be caught.
        r.timePlayedInSeconds = 0.1 + 0.2;
        r.winStreak = -3;
    }));
    add(Make<MobileStatsSaveData>([](MobileStatsSaveData& r) {
        r.boxesOpened = 9;
        r.isSingleTapMode = true;
        // The fraction puts the date a millisecond short of the next day, so losing the part below
        // a second would change the record.
        r.loginDate = engine::FromCalendar(2026, 2, 28, 23, 59, 59).AddSeconds(0.999);
    }));
    add(Make<CurrencySaveData>([](CurrencySaveData& r) {
        r.money = 1500;
        r.reviveTockens = 2;
        r.itemBoxes = 7;
    }));
    add(Make<ItemBoxSaveData>([](ItemBoxSaveData& r) {
        r.keys = 3;
        r.isUnlocked = true;
    }));
    add(Make<PreperationWindowSaveData>([](PreperationWindowSaveData& r) {
        r.datas = {{PreperationElementType::valuable, 2, 1, true, true},
                   {PreperationElementType::random, 0, 5, false, true}};
    }));
    add(Make<PresentSaveData>([](PresentSaveData& r) {
        r.hasPresent = true;
        r.itemsCount = 12;
    }));
    add(Make<ProgressionSaveData>([](ProgressionSaveData& r) {
        r = ProgressionSaveData(4, 3, {"Bomb", "Shovel"}, true, 2, true, "Campaign_Main");
    }));
    add(Make<StatisticsSaveData>([](StatisticsSaveData& r) {
        // Repeated ids must stay repeated: {1, 1, 5} is a list and not a set.
        r.roomIds = {1, 1, 5};
        r.achievementsIds = {8};
        r.levelsCompleted = 3;
        r.gameTimePlayed = 1234.5678901234567;
        r.revivesUsed = 1;
    }));
    add(Make<ShopSaveData>([](ShopSaveData& r) { r.shopIndex = 2; }));
    add(Make<GoldSaveData>([](GoldSaveData& r) {
        r.gold = 42;
        r.maxGold = 99;
    }));
    add(Make<HpSaveData>([](HpSaveData& r) { r.hpTypes = {0, 0, 1, 2}; }));
    add(Make<ItemsSaveData>([](ItemsSaveData& r) { r.itemNames = {"Pickaxe", "Bomb"}; }));
    add(Make<MagicWand_SaveData>([](MagicWand_SaveData& r) {
        r.hasUnlocks = true;
        r.ids = {4, 6};
    }));
    add(Make<ExplosionAchievementSaveData>([](ExplosionAchievementSaveData& r) { r.count = 17; }));
    add(Make<NoDamageSaveData>([](NoDamageSaveData& r) { r.isNoDamage = true; }));
    add(Make<CheatRunSaveData>([](CheatRunSaveData& r) { r.cheatsUsed = true; }));
    add(Make<GameLevelSaveLoadData>([](GameLevelSaveLoadData& r) {
        r.saveDate = engine::FromCalendar(2026, 1, 2, 3, 4, 5);
        // Words with the top bit set, 0xFFFFFFFF and 0x80000000, would expose a conversion that
        // narrows or clamps them.
        r.LevelGenSeed.s = {1, 0xFFFFFFFFu, 3, 0x80000000u};
        r.itemPoolingSeed.s = {9, 8, 7, 6};
        auto gold = std::make_shared<GoldSaveData>();
        gold->gold = 5;
        // The part is filed under GoldSave although its type is GoldSaveData, while the next one
        // uses its type name as key. Key and type are therefore separate.
        r.SetData("GoldSave", gold);
        r.SetData("HpSaveData", std::make_shared<HpSaveData>());
    }));
    add(Make<GameFullaveData>([](GameFullaveData& r) {
        r.Add({"CurrencyController", std::make_shared<CurrencySaveData>()});
        r.Add({"GameSave", std::make_shared<GameLevelSaveLoadData>()});
    }));
    return s;
}

// Follows the path of a stored record: encode, Base64 text, back to bytes, decode. The error is
// checked here, but the record is returned as it comes, so callers assert on it before use.
std::shared_ptr<Serializable> RoundTrip(const Serializable& r) {
    const std::string text = engine::Base64Encode(RecordCodec::Encode(r));
    auto bytes = engine::Base64Decode(text);
    EXPECT_TRUE(bytes.has_value()) << "the stored text is valid Base64";
    RecordCodec::Decoded d = RecordCodec::Decode(*bytes);
    EXPECT_EQ(d.error, "");
    return d.record;
}

TEST(RecordCodecTest, EveryRecordTypeReadsBackExactlyWhatItWrote) {
    auto samples = Samples();
    // The registry drives the loop, not the samples, so a newly registered type without a sample
    // fails here instead of going untested.
    for (const std::string& name : RecordTypes::Names()) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(samples.count(name)) << "add a filled sample of this record type to the test";
        const Serializable& sample = *samples[name];
        // Without this guard a sample left at its defaults would pass even if the decoder read no
        // field at all.
        EXPECT_NE(RecordCodec::Encode(sample), RecordCodec::Encode(*RecordTypes::Create(name)))
            << "the sample differs from a new record";
        std::shared_ptr<Serializable> back = RoundTrip(sample);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->TypeName(), name);
        // Only the base type is known here, so equality is judged on the encoded bytes, which
        // cover nested parts as well.
        EXPECT_EQ(RecordCodec::Encode(*back), RecordCodec::Encode(sample));
    }
}

TEST(RecordCodecTest, ValuesComeBackBitForBit) {
    GameFullaveData container;
    auto stats = std::make_shared<StatsSaveData>();
    // The smallest double above 1.0 differs from it in the last bit only.
    stats->timePlayedInSeconds = std::nextafter(1.0, 2.0);
    auto mobile = std::make_shared<MobileStatsSaveData>();
    mobile->loginDate = {-86'400'123};  // before 1970
    auto prep = std::dynamic_pointer_cast<PreperationWindowSaveData>(Samples()["PreperationWindowSaveData"]);
    auto run = std::dynamic_pointer_cast<GameLevelSaveLoadData>(Samples()["GameLevelSaveLoadData"]);
    container.Add({"MainStatistics", stats});
    container.Add({"Mobile_Statistics", mobile});
    container.Add({"PreperationWindow", prep});
    container.Add({"GameSave", run});

    auto back = std::dynamic_pointer_cast<GameFullaveData>(RoundTrip(container));
    ASSERT_TRUE(back);
    ASSERT_EQ(back->componentDatas.size(), 4u);
    EXPECT_EQ(*std::dynamic_pointer_cast<StatsSaveData>(back->Find("MainStatistics")->data), *stats);
    EXPECT_EQ(*std::dynamic_pointer_cast<MobileStatsSaveData>(back->Find("Mobile_Statistics")->data),
              *mobile);
    EXPECT_EQ(*std::dynamic_pointer_cast<PreperationWindowSaveData>(back->Find("PreperationWindow")->data),
              *prep);
    auto runBack = std::dynamic_pointer_cast<GameLevelSaveLoadData>(back->Find("GameSave")->data);
    ASSERT_TRUE(runBack);
    EXPECT_EQ(runBack->saveDate, run->saveDate);
    EXPECT_EQ(runBack->LevelGenSeed, run->LevelGenSeed);
    EXPECT_EQ(runBack->itemPoolingSeed, run->itemPoolingSeed);
    std::shared_ptr<GoldSaveData> gold;
    ASSERT_TRUE(runBack->TryGetData("GoldSave", gold));
    EXPECT_EQ(gold->gold, 5);
}

TEST(RecordCodecTest, CutOrAlteredBytesAreRefused) {
    const std::vector<std::uint8_t> good = RecordCodec::Encode(*Samples()["GameFullaveData"]);
    // The loop takes every proper prefix, from no bytes at all to all but the last one.
    for (size_t n = 0; n < good.size(); ++n) {
        std::vector<std::uint8_t> cut(good.begin(), good.begin() + static_cast<long>(n));
        EXPECT_FALSE(RecordCodec::Decode(cut).record) << "cut to " << n << " bytes";
    }
    for (size_t i = 0; i < good.size(); ++i) {
        // Each byte is tried with its lowest bit, its highest bit and all eight bits flipped. Some
        // results still look well formed: the C of CurrencyController, 0x43, becomes 0x42, a B,
        // which is as good a name. Parsing the structure alone can't refuse that, so the check has
        // to cover the payload's content.
        for (std::uint8_t flip : {0x01, 0x80, 0xFF}) {
            std::vector<std::uint8_t> altered = good;
            altered[i] ^= flip;
            EXPECT_FALSE(RecordCodec::Decode(altered).record) << "byte " << i << " altered";
        }
    }
    std::vector<std::uint8_t> padded = good;
    // One spare zero byte is enough for a refusal, so the length must match exactly.
    padded.push_back(0);
    EXPECT_FALSE(RecordCodec::Decode(padded).record);
}

// A well-formed record whose number lies outside its field's range is refused like cut bytes: the error names
// the field, the value and the range (the record that holds it is refused too).
TEST(RecordCodecTest, NumbersOutsideTheirRangesAreRefusedNamingTheField) {
    struct Case {
        std::shared_ptr<Serializable> record;
        const char* reported;
    };
    // The values are encoded as they are and refused only on decoding, which is what lets the
    // cases be built from ordinary records. Each text is a fragment of the expected error. NaN has
    // a row of its own, because it compares false with both limits and would slip through a test
    // for below or above. The smallest int is too low for winStreak although the samples store -3
    // there.
    const Case cases[] = {
        {Make<GameOptionSaveData>([](GameOptionSaveData& r) { r.soundVolume = 1.5f; }),
         "soundVolume 1.5 is out of range (0 to 1)"},
        {Make<GameOptionSaveData>([](GameOptionSaveData& r) { r.musicVolume = std::nanf(""); }), "musicVolume nan"},
        {Make<GameOptionSaveData>([](GameOptionSaveData& r) { r.selectedLanguage = -1; }), "selectedLanguage -1"},
        {Make<CurrencySaveData>([](CurrencySaveData& r) { r.money = -1; }), "money -1 is out of range (0 to 1000000000)"},
        {Make<StatsSaveData>([](StatsSaveData& r) { r.winStreak = std::numeric_limits<int>::min(); }), "winStreak"},
        {Make<StatsSaveData>([](StatsSaveData& r) { r.timePlayedInSeconds = -1; }), "timePlayedInSeconds -1"},
        {Make<MobileStatsSaveData>([](MobileStatsSaveData& r) { r.loginDate = {std::numeric_limits<std::int64_t>::min()}; }),
         "a date-time"},
        {Make<PreperationWindowSaveData>([](PreperationWindowSaveData& r) {
             r.datas = {{static_cast<PreperationElementType>(9), 0, 0, false, false}};
         }),
         "type 9 is out of range (0 to 3)"},
        {Make<PresentSaveData>([](PresentSaveData& r) { r.itemsCount = -3; }), "itemsCount -3"},
        {Make<ShopSaveData>([](ShopSaveData& r) { r.shopIndex = -1; }), "shopIndex -1"},
        {Make<ProgressionSaveData>([](ProgressionSaveData& r) { r.actionCount = -2; }), "actionCount -2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reported);
        const RecordCodec::Decoded d = RecordCodec::Decode(RecordCodec::Encode(*c.record));
        EXPECT_FALSE(d.record);
        EXPECT_NE(d.error.find(c.reported), std::string::npos) << d.error;
    }
}

// The outermost container is lenient: the wallet with 2147483647 boxes is dropped and noted in
// refusedRecords with its name and problem, while the options entry is read as usual. A single bad
// entry thus doesn't cost the player the whole profile.
TEST(RecordCodecTest, AProfileEntryOutOfRangeIsLeftOutAndTheOthersAreKept) {
    GameFullaveData profile;
    auto wallet = std::make_shared<CurrencySaveData>();
    wallet->itemBoxes = std::numeric_limits<int>::max();
    auto options = std::make_shared<GameOptionSaveData>();
    options->soundVolume = 0.25f;
    profile.Add({"CurrencyController", wallet});
    profile.Add({"Options", options});

    const RecordCodec::Decoded d = RecordCodec::Decode(RecordCodec::Encode(profile));
    auto read = std::dynamic_pointer_cast<GameFullaveData>(d.record);
    ASSERT_TRUE(read) << d.error;
    EXPECT_FALSE(read->Find("CurrencyController"));
    ASSERT_EQ(read->refusedRecords.size(), 1u);
    EXPECT_EQ(read->refusedRecords[0].name, "CurrencyController");
    EXPECT_NE(read->refusedRecords[0].problem.find("CurrencySaveData: itemBoxes 2147483647 is out of range"),
              std::string::npos)
        << read->refusedRecords[0].problem;
    ASSERT_TRUE(read->Find("Options"));
    EXPECT_EQ(std::dynamic_pointer_cast<GameOptionSaveData>(read->Find("Options")->data)->soundVolume, 0.25f);

    // Nested in another record, the same container is refused whole.
    GameFullaveData outer;
    outer.Add({"inner", std::make_shared<GameFullaveData>(profile)});
    const RecordCodec::Decoded nested = RecordCodec::Decode(RecordCodec::Encode(outer));
    auto outerRead = std::dynamic_pointer_cast<GameFullaveData>(nested.record);
    ASSERT_TRUE(outerRead);
    // The leniency stops at the first level. Inside outer, the profile counts as one entry, so its
    // bad wallet costs all of it, the good options included, while outer itself is still read.
    EXPECT_FALSE(outerRead->Find("inner"));
    ASSERT_EQ(outerRead->refusedRecords.size(), 1u);
    EXPECT_EQ(outerRead->refusedRecords[0].name, "inner");
}

// Bytes with a valid header around a payload that lies about its contents.
std::vector<std::uint8_t> Wrap(const std::vector<std::uint8_t>& payload) {
    // The valid frame matters: without it the payloads below would be refused for their framing
    // and the checks on their contents would not be reached.
    return RecordCodec::Frame(payload);
}

// Writes the low byte first, so 50 becomes 32 00 00 00 in hex.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
// The length counts bytes, not characters, and no terminator follows.
void PutString(std::vector<std::uint8_t>& out, const std::string& s) {
    PutU32(out, static_cast<std::uint32_t>(s.size()));
    out.insert(out.end(), s.begin(), s.end());
}
// A record header: type name, version, length.
void PutRecord(std::vector<std::uint8_t>& out, const std::string& type, std::uint32_t version,
               const std::vector<std::uint8_t>& fields) {
    PutString(out, type);
    PutU32(out, version);
    // The length covers the fields only, not the name or version before it. It lets a reader step
    // over a record it doesn't know, or over fields it doesn't expect.
    PutU32(out, static_cast<std::uint32_t>(fields.size()));
    out.insert(out.end(), fields.begin(), fields.end());
}

TEST(RecordCodecTest, PayloadsThatLieAboutTheirContentsAreRefused) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> payload;
    };
    std::vector<Case> cases;
    {
        // The two SaveData flags come first in this record; after the count no list bytes follow
        // at all.
        std::vector<std::uint8_t> fields = {0, 0};
        PutU32(fields, 0xFFFFFFFFu);  // a list of four billion triggers
        std::vector<std::uint8_t> p;
        PutRecord(p, "TriggerSaveData", 1, fields);
        cases.push_back({"a huge list count", p});
    }
    {
        std::vector<std::uint8_t> p;
        PutRecord(p, "SaveData", 1, {0, 2});
        cases.push_back({"a flag that is neither 0 nor 1", p});
    }
    {
        std::vector<std::uint8_t> p;
        // Version 1 has just the two flags, so a third byte is an error. With a higher version
        // surplus bytes are accepted, as the newer-layout test shows.
        PutRecord(p, "SaveData", 1, {0, 0, 7});
        cases.push_back({"bytes that belong to no field", p});
    }
    {
        std::vector<std::uint8_t> p;
        PutRecord(p, "SaveData", 0, {0, 0});
        cases.push_back({"layout version 0", p});
    }
    {
        std::vector<std::uint8_t> p;
        PutString(p, "SaveData");
        PutU32(p, 1);
        PutU32(p, 50);  // longer than what follows
        p.push_back(0);
        cases.push_back({"a record longer than the stream", p});
    }
    {
        // Containers nested in containers, deeper than any real profile.
        std::vector<std::uint8_t> inner;
        PutRecord(inner, "SaveData", 1, {0, 0});
        // Each round wraps the record built so far: a count of 1, the name "x" and the old bytes
        // become the fields of a new container. The bytes are copied into fields before inner is
        // cleared, so nothing is lost. After the loop 40 containers surround one SaveData, and the
        // expected refusal means that decoding has a depth limit.
        for (int depth = 0; depth < 40; ++depth) {
            std::vector<std::uint8_t> fields;
            PutU32(fields, 1);
            PutString(fields, "x");
            fields.insert(fields.end(), inner.begin(), inner.end());
            inner.clear();
            PutRecord(inner, "GameFullaveData", 1, fields);
        }
        cases.push_back({"records nested 40 deep", inner});
    }
    {
        std::vector<std::uint8_t> p;
        PutU32(p, 0);
        cases.push_back({"no record at all", p});
    }
    for (auto& c : cases) {
        RecordCodec::Decoded d = RecordCodec::Decode(Wrap(c.payload));
        EXPECT_FALSE(d.record) << c.what;
        EXPECT_NE(d.error, "") << c.what;
    }
}

TEST(RecordCodecTest, UnknownRecordTypesAreKeptByteForByte) {
    std::vector<std::uint8_t> fields = {1, 2, 3, 4, 5};
    std::vector<std::uint8_t> entry;
    PutU32(entry, 1);
    PutString(entry, "FutureThing");
    // The codec doesn't know this type and can pass over it only by the stored length. Type name,
    // version 3 and the five bytes all have to survive, because the final comparison covers the
    // whole framed payload.
    PutRecord(entry, "SomeRecordOfALaterBuild", 3, fields);
    std::vector<std::uint8_t> payload;
    PutRecord(payload, "GameFullaveData", 1, entry);

    RecordCodec::Decoded d = RecordCodec::Decode(Wrap(payload));
    ASSERT_TRUE(d.record) << d.error;
    EXPECT_EQ(RecordCodec::Encode(*d.record), Wrap(payload)) << "written back unchanged";
}

TEST(RecordCodecTest, ARecordOfANewerLayoutKeepsTheFieldsThisBuildKnows) {
    // Under layout 1 the fields would end after six bytes: two flags and the four of weekId. The
    // declared length is ten, so the last four are skipped. isLoadedFromDisk is the first flag, 1
    // here.
    std::vector<std::uint8_t> fields = {1, 0};  // the SaveData flags
    PutU32(fields, 77);                         // weekId
    PutU32(fields, 12345);                      // a field added by a later version
    std::vector<std::uint8_t> payload;
    PutRecord(payload, "WeeklyRunSaveData", 2, fields);

    RecordCodec::Decoded d = RecordCodec::Decode(Wrap(payload));
    auto weekly = std::dynamic_pointer_cast<WeeklyRunSaveData>(d.record);
    ASSERT_TRUE(weekly) << d.error;
    EXPECT_EQ(weekly->weekId, 77);
    EXPECT_TRUE(weekly->isLoadedFromDisk);
}

}  // namespace
