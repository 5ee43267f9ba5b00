// Dialogs in the window: the typewriter's timing, taps that complete then advance, the skip button,
// auto-advance, rich text, input held by another window, more speakers than slots; the controller's
// requests that wait, the triggers at their message, the achievement of a dialog read, and the level timers
// held while a dialog runs.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/graphics/Sprite.h"
#include "game/foundation/profile/ProfileRecords.h"
#include "game/input/InputListener.h"
#include "game/meta/achievements/AchievementsController.h"
#include "game/presentation/dialogs/DialogData.h"
#include "game/presentation/dialogs/DialogMessageUI.h"
#include "game/presentation/dialogs/DialogTrigger.h"
#include "game/presentation/dialogs/DialogWindowUI.h"
#include "game/presentation/dialogs/GameDialogController.h"
#include "game/presentation/dialogs/SpeakerData_SO.h"
#include "game/run/level/BossRush_Timer.h"
#include "tests/game/presentation/PresentationWorld.h"

namespace presentation_tests {
namespace {

// Runs dialogs in a headless scene with one window, two speaker boxes and recorded audio, and
// checks them from the outside. A test asks the controller for a dialog, the window shows its
// messages in the speakers' boxes, and time is moved by frames while taps are raised on the
// window's listener. A message needs two taps, one to complete it and one to leave it, so the tap
// counts below are twice the message counts unless the text has already run out. MessageIndex
// counts from 0, and test/AtFirst is shared by Talk, without actions, and Slow, with one.
const char* kAssets = R"([
  {"type": "InputManager_SO", "id": "input/InputManager"},
  {"type": "LocalizationData", "id": "test/English", "lc_LanguageDisplayName": "English", "lc_fileName": "English",
   "language": "en"},
  {"type": "SoundVolumeData", "id": "test/Volumes", "defaultVolume": 0.5},
  {"type": "SoundControllerData", "id": "test/Table", "volume": "test/Volumes"},
  {"type": "ChallengeRunController", "id": "ach/Challenges"},
  {"type": "AchievementsController", "id": "ach/Registry", "ChallengeRunController": "ach/Challenges",
   "all_achievements": ["ach/Read"]},
  {"type": "Achievement_ItemUnlock", "id": "ach/Read", "achievementId": 1, "AchievementName": "Read"},
  {"type": "Sprite", "id": "test/Night", "image": "none.png"},
  {"type": "SpeakerData_SO", "id": "test/Ann", "SpeakerName": "Ann", "voiceClip": "sounds/Ann"},
  {"type": "SpeakerData_SO", "id": "test/Bob", "SpeakerName": "Bob"},
  {"type": "SpeakerData_SO", "id": "test/Cid", "SpeakerName": "Cid"},
  {"type": "DialogTrigger_MessageReached", "id": "test/AtThird", "MessageIndex": 2},
  {"type": "DialogTrigger_MessageReached", "id": "test/AtFirst", "MessageIndex": 0},
  {"type": "DialogAction_ChangeBackgorund", "id": "test/Backdrop", "background": "test/Night"},
  {"type": "DialogAction_SetAutoSkip_ForCurentSpeaker", "id": "test/Hurry", "skipDelay": 2},
  {"type": "DialogData", "id": "dialogs/Talk", "AchievemntOnDialogRead": "ach/Read", "messages": [
     {"speaker": "test/Ann", "message": "Hello there"}, {"speaker": "test/Bob", "message": "Red room"},
     {"speaker": "test/Ann", "message": "Bye"}],
   "triggerActionPairs": [{"trigger": "test/AtThird", "actions": ["test/Backdrop"]}, {"trigger": "test/AtFirst"}]},
  {"type": "DialogData", "id": "dialogs/Short", "messages": [{"speaker": "test/Bob", "message": "Hi"}]},
  {"type": "DialogData", "id": "dialogs/Slow", "messages": [{"speaker": "test/Ann", "message": "Long"},
     {"speaker": "test/Ann", "message": "Short"}, {"speaker": "test/Ann", "message": "End"}],
   "triggerActionPairs": [{"trigger": "test/AtFirst", "actions": ["test/Hurry"]}]},
  {"type": "DialogData", "id": "dialogs/Crowd", "messages": [{"speaker": "test/Ann", "message": "A"},
     {"speaker": "test/Bob", "message": "B"}, {"speaker": "test/Cid", "message": "C"}]}])";

// The boxes show these texts, not the "message" fields of the assets: Red room has its colour tag
// only here. A key is made of the dialog's name, the speaker's name and the message's index in the
// whole dialog, so Ann's second line in Talk is dialog_Talk_Ann_2, not _1. A new message in
// kAssets needs its entry here too.
const char* kTexts = R"({"localizationText": [
  {"id": "dialog_Talk_Ann_0", "text": "Hello there"},
  {"id": "dialog_Talk_Bob_1", "text": "<color=#ff0000>Red</color> room"},
  {"id": "dialog_Talk_Ann_2", "text": "Bye"},
  {"id": "dialog_Short_Bob_0", "text": "Hi"},
  {"id": "dialog_Slow_Ann_0", "text": "A long first message of a hundred characters, more or less, to be revealed slowly ok."},
  {"id": "dialog_Slow_Ann_1", "text": "Short one"},
  {"id": "dialog_Slow_Ann_2", "text": "End"},
  {"id": "dialog_Crowd_Ann_0", "text": "A"}, {"id": "dialog_Crowd_Bob_1", "text": "B"},
  {"id": "dialog_Crowd_Cid_2", "text": "C"},
  {"id": "Speaker_Name_Ann", "text": "Ann"}, {"id": "Speaker_Name_Bob", "text": "Bob"},
  {"id": "Speaker_Name_Cid", "text": "Cid"}]})";

// The component references are full paths from the scene root, so in the scene a box has to be
// placed under Canvas/Dialog with the same name it is given here. The name and the text share the
// Holder, while the portrait sits outside it.
std::string Box(const std::string& name) {
    const std::string at = "Canvas/Dialog/" + name;
    return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform"},
        {"type": "DialogMessageUI", "messageHolder": ")" + at + R"(/Holder", "text": ")" + at + R"(/Holder/Text",
         "SpeakerImage": ")" + at + R"(/Frame/Portrait", "speakerName": ")" + at + R"(/Holder/Name",
         "PlaySound": ")" + at + R"("}, {"type": "PlaySound", "clip": "sounds/Blip"}],
      "children": [{"name": "Holder", "children": [
          {"name": "Name", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
          {"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
        {"name": "Frame", "children": [{"name": "Portrait", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]}]})";
}

// The window and the Book both start inactive. The Book's input group, 60, is above the dialog's
// 30, so activating it takes the input from the dialog. The delays set the numbers used in the
// tests: 0.05 s per character and 0.25 s between blips. Only two boxes are listed as actors, which
// makes Crowd's three speakers too many.
std::string Scene() {
    return R"({"objects": [
  {"name": "Localization", "components": [{"type": "MainLocalizationController",
      "default_LocalizationData": "test/English", "all_languages": ["test/English"]}]},
  {"name": "Sound", "components": [{"type": "GameSoundController", "data": "test/Table"}],
   "children": [{"name": "Effects", "components": [{"type": "AudioSource"}, {"type": "GameSoundPlayer"}]}]},
  {"name": "Reader", "components": [{"type": "InputReader"}]},
  {"name": "Board", "components": [{"type": "InputListener", "ListenerName": "Level"}]},
  {"name": "Book", "active": false, "components": [{"type": "InputListener", "ListenerName": "Book", "InputGroup": 60}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Dialog", "active": false, "components": [{"type": "RectTransform"}, {"type": "Image"},
        {"type": "InputListener", "ListenerName": "Dialog", "InputGroup": 30},
        {"type": "DialogWindowUI", "background": "Canvas/Dialog", "textDelay": 0.05, "soundDelay": 0.25,
         "dialogActors": ["Canvas/Dialog/Box0", "Canvas/Dialog/Box1"], "SkipButton": "Canvas/Dialog/Skip"}],
     "children": [)" + Box("Box0") + ", " + Box("Box1") + R"(,
        {"name": "Skip", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]}]}]},
  {"name": "Dialogs", "components": [{"type": "GameDialogController", "AchievementsController": "ach/Registry"}]}]})";
}

class Dialogs : public ::testing::Test {
protected:
    // The clips and the scene are registered before the load, and one frame runs before the
    // controller is looked up. Loading an empty record leaves ach/Read locked at the start of each
    // test.
    Dialogs() : w({{"assets/test.json", kAssets}, {"lang/English.json", kTexts}}) {
        for (const char* id : {"sounds/Blip", "sounds/Ann"}) w.Clip(id, 0.05f);
        w.Scene("Dialogs", Scene());
        w.Load("Dialogs");
        w.Frames(1);
        controller = w.world->FindObjectOfType<game::GameDialogController>();
        w.content->assets().Get<game::AchievementsController>("ach/Registry")->LoadAchivements({});
        window = controller->DialogWindowUI.Get();
        controller->DialogEnded.Add([this](const game::DialogData* d) { ended.push_back(Name(d)); });
    }
    static std::string Name(const game::DialogData* d) { return d->id.substr(d->id.rfind('/') + 1); }
    const game::DialogData* Dialog(const std::string& id) {
        return w.content->assets().Get<game::DialogData>("dialogs/" + id);
    }
    // The box of the message being shown. It changes when the speaker does, so call it again after
    // a tap instead of keeping the reference, and only once a dialog has been started.
    game::DialogMessageUI& Box() { return *window->curentMessageUI; }
    // The text of the current box as revealed: its visible characters, tags left out.
    std::string Shown() {
        // A negative count is taken as 0, so it reads as no text.
        const engine::Text& text = *Box().text;
        return text.parsed().PlainPrefix(std::max(0, text.maxVisibleCharacters));
    }
    std::string Speaker() { return Box().speakerName->text(); }
    // Raises the event on the window's own listener, without passing through the Reader object or
    // a device.
    void Tap() { window->InputListener->OnActivate.Invoke(); }
    // Counts the one-shot sounds played since the world was made, whichever clip they used. Tests
    // therefore compare the count before and after a stretch of time.
    int Blips() { return static_cast<int>(w.audio().RecordsOf(engine::AudioRecord::Kind::OneShot).size()); }

    PresentationWorld w;
    game::GameDialogController* controller = nullptr;
    game::DialogWindowUI* window = nullptr;
    std::vector<std::string> ended;
};

TEST_F(Dialogs, TheTypewriterRevealsByFrameTimeAndTapsCompleteThenAdvance) {
    // The first row fits a cooldown of 0.05 s after each reveal: frame 1 shows a character, frames
    // 2 to 4 take the cooldown to 0.03, 0.01 and below zero, and frame 5 shows the next. In the
    // second row 0.12 s covers more than two delays, so three characters come at once, and the
    // frame after that only waits. In the third the 11 characters of "Hello there" appear
    // together.
    struct Case {
        float textDelay, frameTime;
        std::vector<int> shownAfterEachFrame;
    } cases[] = {
        {0.05f, 0.02f, {1, 1, 1, 1, 2, 2, 2, 2, 3}},  // one character every fourth frame
        {0.05f, 0.12f, {3, 3, 6}},                     // three at once
        {0.0f, 0.02f, {11}},                           // all at once
    };
    for (const Case& c : cases) {
        window->textDelay = c.textDelay;
        controller->StartDialog(Dialog("Talk"));
        // Comes after StartDialog, which picks the current box. With cooldown left from the case
        // before, the first frame would reveal nothing and the whole row would shift.
        Box().cooldown = 0;  // a box keeps its cooldown from message to message
        std::vector<int> shown;
        for (size_t i = 0; i < c.shownAfterEachFrame.size(); ++i) {
            // Steps the box alone, so the given frame time is exact and the world's clock stands
            // still.
            Box().Step(c.frameTime);
            shown.push_back(Box().text->maxVisibleCharacters);
        }
        EXPECT_EQ(shown, c.shownAfterEachFrame) << "delay " << c.textDelay << ", frame " << c.frameTime;
        // Without this the next case's request for Talk would be dropped, as that dialog would
        // still be running.
        window->EndDialog();
    }
    // The three cases above each added a "Talk".
    ended.clear();

    window->textDelay = 0.05f;
    controller->StartDialog(Dialog("Talk"));
    EXPECT_EQ(Speaker(), "Ann");
    // Reveals one character of eleven, so the tap that follows finds the message still being
    // revealed.
    Box().Step(0.02f);
    Tap();
    EXPECT_EQ(Shown(), "Hello there") << "a tap while revealing shows the whole message";
    EXPECT_EQ(window->DialogCounter->GetIndex(), 0);
    Tap();
    EXPECT_EQ(Speaker(), "Bob") << "the next tap advances, to the next speaker's box";
    EXPECT_EQ(Shown(), "");
    // The first of these taps completes Bob's message and the second moves on to Ann's. No frame
    // has run since, so her new text is still empty.
    Tap();
    Tap();
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(Speaker(), "Ann");
    Tap();
    Tap();
    EXPECT_EQ(ended, (std::vector<std::string>{"Talk"})) << "a tap after the last message ends the dialog";
    EXPECT_FALSE(window->gameObject().activeSelf());
}

TEST_F(Dialogs, RichTextIsRevealedCompletelyAndItsBlipsEndWithTheReveal) {
    controller->StartDialog(Dialog("Talk"));
    Tap();
    Tap();  // "<color=#ff0000>Red</color> room": eight visible characters in a string of 27
    // The limit of 100 frames turns a reveal that gets stuck into a failed check instead of an
    // endless loop.
    for (int frames = 0; Box().text->maxVisibleCharacters < 8 && frames < 100; ++frames) w.driver->Step(0.03f);
    EXPECT_EQ(Shown(), "Red room");
    int after = 0;
    // The 0.05 s cooldown goes to 0.02 and then below zero in two frames of 0.03 s, and the third
    // frame ends the printing. Counting the tags as characters would keep it going for longer.
    for (; Box().isPrinting && after < 10; ++after) w.driver->Step(0.03f);
    EXPECT_EQ(after, 3) << "printing ends once the last visible character's cooldown has run out";
    const int blips = Blips();
    // At one blip every 0.25 s, two seconds would add about eight if the box were still printing.
    w.RunFor(2);
    EXPECT_EQ(Blips(), blips) << "no blips after the text is shown";
    EXPECT_EQ(Box().text->maxVisibleCharacters, 8);
}

TEST_F(Dialogs, TheSkipButtonRunsThroughTheDialogEveryTenthOfASecondAndIsOffMeanwhile) {
    controller->StartDialog(Dialog("Talk"));
    window->SkipButton->onClick.Invoke();
    EXPECT_FALSE(window->SkipButton->interactable);
    // Three messages with two steps each make six steps. The sixth falls at 0.5 s or 0.6 s,
    // depending on whether the first comes at once or after 0.1 s, and the checks at 0.45 s and
    // 0.65 s enclose both.
    w.RunFor(0.45);
    EXPECT_TRUE(ended.empty()) << "each message is completed, then left: six steps 0.1 s apart";
    w.RunFor(0.2);
    EXPECT_EQ(ended, (std::vector<std::string>{"Talk"}));
    EXPECT_TRUE(window->SkipButton->interactable);
}

TEST_F(Dialogs, AutoAdvanceMovesOnAfterItsDelayOnlyWhileAMessageIsBeingRevealed) {
    controller->StartDialog(Dialog("Slow"));  // its first message sets a 2 s auto-skip on Ann's box
    EXPECT_TRUE(Box().skipMessageAfterTime);
    // The text has 85 characters and needs over 4 s at 0.05 s each, so it is still being revealed
    // when the 2 s are up. Checking at 1.9 s and 2.1 s leaves room for the length of a frame.
    w.RunFor(1.9);
    EXPECT_EQ(window->DialogCounter->GetIndex(), 0);
    w.RunFor(0.2);
    EXPECT_EQ(window->DialogCounter->GetIndex(), 1) << "the long message moved on after 2 s of revealing";
    // Nine characters take 0.45 s, so the reveal is over long before the 2 s delay. Five more
    // seconds show that the delay does not fire afterwards.
    w.RunFor(5);
    EXPECT_EQ(window->DialogCounter->GetIndex(), 1) << "a message revealed in 0.45 s waits for a tap";
    EXPECT_EQ(Shown(), "Short one");
}

TEST_F(Dialogs, NothingAdvancesWhileAnotherWindowHoldsTheInput) {
    controller->StartDialog(Dialog("Talk"));
    // Activated before any frame has run, so not one character is out yet. Two seconds would
    // otherwise be enough for all eleven.
    w.Find("Book")->SetActive(true);
    const int blips = Blips();
    w.RunFor(2);
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(Blips(), blips);
    w.Find("Book")->SetActive(false);
    w.RunFor(0.2);
    EXPECT_FALSE(Shown().empty()) << "it goes on once the dialog holds input again";
}

TEST_F(Dialogs, ADialogWithMoreSpeakersThanSlotsShowsItsThirdSpeakerInTheLastSlot) {
    // Created before the dialog starts, so that it also catches what is logged on the start.
    engine::LogCapture log;
    controller->StartDialog(Dialog("Crowd"));
    // Two taps each for Ann's and Bob's messages lead to the third one, which takes over Bob's
    // box.
    for (int i = 0; i < 4; ++i) Tap();
    EXPECT_EQ(Speaker(), "Cid");
    EXPECT_EQ(window->curentMessageUI.Get(), window->dialogActors[1].Get());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "Dialog dialogs/Crowd has 3 speakers and the window 2 slots: the last slot shows the others"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cant find needed massageUI"));
    Tap();
    Tap();
    EXPECT_EQ(ended, (std::vector<std::string>{"Crowd"}));
}

// Needs no scene or running dialog: validation compares the dialog assets with the window
// template. All problems come back as one text, so the checks look for fragments of it.
TEST(DialogContent, ADialogWithMoreSpeakersThanTheWindowHasSlotsIsReported) {
    PresentationWorld w({{"assets/test.json", kAssets},
                         {"templates/test/Window.json", R"({"name": "Window", "components": [
                            {"type": "DialogWindowUI", "dialogActors": ["A", "B"]}],
                          "children": [)" + Box("A") + ", " + Box("B") + "]}"}});
    const std::string problems = w.content->Validate().ToString();
    EXPECT_NE(problems.find("dialogs/Crowd"), std::string::npos) << problems;
    EXPECT_NE(problems.find("the dialog has 3 speakers, but the dialog window test/Window has 2 speaker slots"),
              std::string::npos);
    // Talk has three messages but only Ann and Bob speaking, so speakers are counted once each,
    // not per message.
    EXPECT_EQ(problems.find("dialogs/Talk: messages"), std::string::npos) << "two speakers fit";
}

TEST_F(Dialogs, RequestsWaitForTheRunningDialogWhichHoldsTheTimersAndUnlocksItsAchievementWhenRead) {
    auto* registry = w.content->assets().Get<game::AchievementsController>("ach/Registry");
    const auto* read = w.content->assets().Get<game::Achievment>("ach/Read");
    std::vector<std::string> started;
    // Added before the first request, so that the list also holds the dialog that starts at once.
    controller->DialogStarted.Add([&](const game::DialogData* d) { started.push_back(Name(d)); });
    controller->StartDialog(Dialog("Talk"));
    controller->StartDialog(Dialog("Short"));
    controller->StartDialog(Dialog("Short"));  // waiting already
    controller->StartDialog(Dialog("Talk"));   // running already
    EXPECT_EQ(started, (std::vector<std::string>{"Talk"}));
    EXPECT_FALSE(game::BossRush_Timer::IsWorking());
    EXPECT_FALSE(registry->IsUnlocked(read)) << "not before the dialog has been read";
    // Six taps finish Talk's three messages. The last one unlocks the achievement and starts the
    // waiting dialog in the same call, with no frame in between.
    for (int i = 0; i < 6; ++i) Tap();
    EXPECT_TRUE(registry->IsUnlocked(read));
    EXPECT_EQ(started, (std::vector<std::string>{"Talk", "Short"})) << "the waiting one follows";
    // The timers stay held across the change from one dialog to the next and run again only when
    // none is left.
    EXPECT_FALSE(game::BossRush_Timer::IsWorking());
    Tap();
    Tap();
    // Had the repeated requests been queued, a second Short or Talk would have started here and
    // held the timers.
    EXPECT_EQ(ended, (std::vector<std::string>{"Talk", "Short"}));
    EXPECT_TRUE(game::BossRush_Timer::IsWorking());
    EXPECT_EQ(registry->unlockedAchivements.size(), 1u) << "the short dialog has no achievement";
}

TEST_F(Dialogs, TriggersFireWhenTheirMessageStartsOncePerRunOfTheirDialogOnly) {
    auto* third = w.content->assets().Get<game::DialogTrigger>("test/AtThird");
    auto* first = w.content->assets().Get<game::DialogTrigger>("test/AtFirst");
    int thirdFired = 0, firstFired = 0;
    third->OnTrigger.Add([&] { ++thirdFired; });
    first->OnTrigger.Add([&] { ++firstFired; });
    // A second run shows that a trigger is ready again when its dialog is started anew, and that
    // it fires once per run, not once per tap.
    for (int run = 1; run <= 2; ++run) {
        controller->StartDialog(Dialog("Talk"));
        EXPECT_EQ(firstFired, run) << "message 0 starts with the dialog";
        Tap();
        Tap();
        // Two taps have only reached Bob's message, index 1, so the trigger for index 2 has not
        // fired in this run.
        EXPECT_EQ(thirdFired, run - 1);
        Tap();
        Tap();
        EXPECT_EQ(thirdFired, run) << "the third message starts";
        // The trigger's action has put its sprite on the window's own background image.
        EXPECT_EQ(window->background->sprite.Get(), w.content->assets().Find("test/Night"));
        Tap();
        Tap();
    }
    // Short has a message 0 as well, but does not list test/AtFirst, so the counter has to stay at
    // the two runs of Talk.
    controller->StartDialog(Dialog("Short"));
    for (int i = 0; i < 2; ++i) Tap();
    EXPECT_EQ(firstFired, 2) << "a dialog without the trigger does not fire it";
    EXPECT_EQ(thirdFired, 2);
}

}  // namespace
}  // namespace presentation_tests
