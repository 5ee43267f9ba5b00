// The scene glue: web pages opened only when listed, the social-network button that follows the language,
// the version label, the frame rate and hand-placed objects snapped to the board's cells.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/localization/MainLocalizationController.h"
#include "game/map/GridMap.h"
#include "game/presentation/ui/WebLinks.h"
#include "tests/game/presentation/PresentationWorld.h"

namespace presentation_tests {
namespace {

// The first test fetches the links by the id "links/WebLinks" to alter them. The language ids have
// to agree with the Localization object and with the social button's `ru_data` in the scene.
const char* kAssets = R"([
  {"type": "WebLinks", "id": "links/WebLinks", "communityChat": "https://undergrid.example/community",
   "storePage": "https://undergrid.example/store", "socialPage": "https://undergrid.example/ru"},
  {"type": "LocalizationData", "id": "lang/En", "lc_LanguageDisplayName": "English", "lc_fileName": "En", "language": "en"},
  {"type": "LocalizationData", "id": "lang/Ru", "lc_LanguageDisplayName": "Русский", "lc_fileName": "Ru", "language": "ru"}])";

// `component` is a whole JSON object, placed after the Button in the component list. It cannot be
// empty, because a comma already precedes it.
std::string Button(const std::string& name, const std::string& component) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}, )" +
           component + "]}";
}

// Press fires a button's click event, the glue component behind it asks for a page, and `app`
// lists the pages that were opened. The tests compare that list, so a refused page shows as an
// unchanged list.
class SceneGlueTest : public testing::Test {
protected:
    SceneGlueTest() {
        w.Assets(kAssets);
        for (const char* table : {"content/lang/En.json", "content/lang/Ru.json"})
            w.folder.Write(table, R"({"localizationText": []})");
        // The application is registered before the scene is loaded because the version label takes
        // its text from it when the scene starts.
        w.world->SetService(app);
        w.Scene("Glue", R"({"objects": [
          {"name": "Localization", "components": [{"type": "MainLocalizationController",
            "default_LocalizationData": "lang/En", "all_languages": ["lang/En", "lang/Ru"]}]},
          {"name": "Fps", "components": [{"type": "LoackFpsController"}]},
          {"name": "Board", "position": [0.5, 0.5, 0], "components": [{"type": "GridMap"}]},
          {"name": "Props", "components": [{"type": "SnapChildrenToGrid", "grid": "Board"}], "children": [
            {"name": "HalfOff", "position": [2.0, 3.5, -1]}, {"name": "Near", "position": [5.9, 0.6, 0]}]},
          {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Version", "components": [{"type": "RectTransform"}, {"type": "Text"}, {"type": "TextLabel"},
                                               {"type": "VersionText"}]},)" +
                                    Button("Community", R"({"type": "CommunityChatButton"})") + "," +
                                    Button("Store", R"({"type": "OpenStorePage"})") + "," +
                                    Button("Social", R"({"type": "SocialPageButton", "ru_data": "lang/Ru"})") + "]}]}");
        w.Load("Glue");
        // The scene's objects get one frame to do their start work, so tests can read the label,
        // frame rate and positions directly.
        w.Frames(1);
    }
    // Invokes the click event itself, without pointer or layout. It does not check that the button
    // is visible; tests check that separately.
    void Press(const std::string& button) {
        w.Find("Canvas/" + button)->GetComponent<engine::Button>()->onClick.Invoke();
    }

    PresentationWorld w;
    // Initialized before the constructor body runs, so it is ready for SetService. The version
    // given here is the text the label must show.
    std::shared_ptr<engine::Application> app = std::make_shared<engine::Application>("1.2.3");
};

TEST_F(SceneGlueTest, OnlyTheListedHttpsPagesAreOpenedAndAnythingElseIsRefusedWithALogLine) {
    Press("Community");
    Press("Store");
    EXPECT_EQ(app->opened(), (std::vector<std::string>{"https://undergrid.example/community",
                                                       "https://undergrid.example/store"}));
    // Capturing starts after the two accepted pages, so the count below is about the refused
    // addresses.
    engine::LogCapture log;
    // Another host, a listed page over http, a local file, a listed page with text appended, and
    // an empty address. The fourth shows that an address has to match as a whole; beginning like a
    // listed one is not enough.
    for (const char* url : {"https://elsewhere.example/", "http://undergrid.example/store", "file:///etc/passwd",
                            "https://undergrid.example/store; rm -rf ~", ""})
        EXPECT_FALSE(game::WebLinks::Open(*w.world, url)) << url;
    // `rfind(text, 0) == 0` is true just for lines that begin with the text, and each true adds 1.
    // Five addresses must give five lines.
    int refusals = 0;
    for (const auto& line : log.Lines())
        refusals += line.message.rfind("Refused to open a web page that the game does not list", 0) == 0;
    EXPECT_EQ(refusals, 5);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Refused to open a web page that the game does not list: \"https://elsewhere.example/\""));
    EXPECT_EQ(app->opened().size(), 2u);

    // A listed address that is not https is refused too, and content with one is a problem.
    game::WebLinks* links = w.content->assets().Get<game::WebLinks>("links/WebLinks");
    // Changes the loaded asset in place. The button's page is now listed but not https, so being
    // on the list does not suffice.
    links->storePage = "http://undergrid.example/store";
    Press("Store");
    EXPECT_EQ(app->opened().size(), 2u);
    engine::ContentProblems problems;
    links->Validate(problems);
    // The problem has to name both the field and the missing scheme, so that whoever edits the
    // content can find it.
    EXPECT_TRUE(problems.Mentions({"storePage", "https"})) << problems.ToString();
}

TEST_F(SceneGlueTest, TheSocialPageButtonShowsOnlyInItsLanguage) {
    engine::GameObject* social = w.Find("Canvas/Social");
    // English is the default language, so the button starts hidden.
    EXPECT_FALSE(social->activeSelf());
    // Index 1 is Russian by the order of `all_languages`. No frame runs before the next check, so
    // the button has to react within this call.
    game::MainLocalizationController::SetLocalizationDataAndReload(game::MainLocalizationController::GetLanguage(1));
    EXPECT_TRUE(social->activeSelf()) << "at once";
    Press("Social");
    EXPECT_EQ(app->opened(), (std::vector<std::string>{"https://undergrid.example/ru"}));
    game::MainLocalizationController::SetLocalizationDataAndReload(game::MainLocalizationController::GetLanguage(0));
    EXPECT_FALSE(social->activeSelf());
}

TEST_F(SceneGlueTest, TheVersionFrameRateAndSnappedPropsAreSetWhenTheSceneStarts) {
    EXPECT_EQ(w.Find("Canvas/Version")->GetComponent<engine::Text>()->text(), "1.2.3");
    EXPECT_EQ(w.world->time().targetFrameRate, 60);
    // Cells are one unit from the board's corner at (0.5, 0.5): their centres sit on whole numbers.
    const engine::Vec3 halfOff = w.Find("Props/HalfOff")->transform().position();
    // Cell n spans n + 0.5 to n + 1.5 with its centre at n + 1. The x of 2.0 lies in cell 1 and is
    // already its centre; the y of 3.5 is exactly the lower edge of cell 3 and so goes up to 4.
    EXPECT_NEAR(halfOff.x, 2.0f, 1e-4f);
    EXPECT_NEAR(halfOff.y, 4.0f, 1e-4f);
    // The cell's own z is asked from the grid instead of being assumed to be 0; the prop's -1 is
    // then added to it.
    const float cellZ = w.Find("Board")->GetComponent<game::GridMap>()->GetCellCenter({0, 0}).z;
    EXPECT_NEAR(halfOff.z, cellZ - 1.0f, 1e-4f) << "its own z kept on top of the cell's";
    const engine::Vec3 near = w.Find("Props/Near")->transform().position();
    // 5.9 lies in cell 5, from 5.5 to 6.5, and 0.6 in cell 0, from 0.5 to 1.5, which gives the
    // centres 6 and 1.
    EXPECT_NEAR(near.x, 6.0f, 1e-4f);
    EXPECT_NEAR(near.y, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace presentation_tests
