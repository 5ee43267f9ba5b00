// Animator: triggers and flags play short tweens that show only in the drawn frame, never in the transform
// the game reads.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/support/PresentationFixture.h"

namespace engine_tests {
namespace {

class AnimatorTest : public ::testing::Test {
protected:
    PresentationFixture f;
    engine::Animator* animator = nullptr;

    void SetUp() override {
        f.folder.Write("assets/anim.json", R"({"type": "AnimatorController", "id": "anim/View",
          "appear": {"kind": "appear", "duration": 0.2},
          "triggers": [{"name": "Explosion", "kind": "shake", "amount": 0.5, "duration": 0.3},
                       {"name": "Activate", "kind": "pulse", "amount": 0.5, "duration": 0.2},
                       {"name": "MoveRight", "kind": "slide", "offset": [2, 0], "duration": 0.1},
                       {"name": "Return", "kind": "slide", "offset": [0, 0], "duration": 0.1}],
          "flags": [{"name": "IsSelected", "kind": "pulse", "amount": 0.25, "duration": 0.4, "loop": true}]})");
        f.Load(R"({"objects": [
          {"name": "Camera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
          {"name": "View", "components": [{"type": "SpriteRenderer", "sprite": "sprites/White"},
                                           {"type": "Animator", "controller": "anim/View"}]}]})");
        animator = f.Find("View")->GetComponent<engine::Animator>();
        f.driver->SetFrameDelta(0.05f);
    }
    engine::Rect Drawn() const { return f.present->recording()->DrawsOf("sprites/White").at(0).rect; }
    float DrawnSize() const { return Drawn().width; }  // 32 pixels per unit on the 320 x 320 screen
};

TEST_F(AnimatorTest, AppearsUnlessSkipAppearIsSet) {
    f.Step();
    EXPECT_LT(DrawnSize(), 32);  // still growing
    f.Step(5);
    EXPECT_NEAR(DrawnSize(), 32, 0.01f);

    engine::GameObject* other = f.world->CreateObject("Other");
    other->AddComponent<engine::SpriteRenderer>()->sprite =
        f.content->assets().Get<engine::Sprite>("sprites/Red");
    auto* a = other->AddComponent<engine::Animator>();
    a->controller = f.content->assets().Get<engine::AnimatorController>("anim/View");
    a->SetBool("SkipAppear", true);  // set right after creation, as the board does for views drawn at once
    f.Step();
    EXPECT_NEAR(f.present->recording()->DrawsOf("sprites/Red").at(0).rect.width, 32, 0.01f);
}

TEST_F(AnimatorTest, TriggersAndFlagsPlayTweensThatLeaveTheTransformAlone) {
    f.Step(6);
    animator->SetTrigger("Explosion");
    f.Step();
    EXPECT_NE(Drawn().x, 160 - 16);  // shaken off its place in the drawing
    EXPECT_EQ(animator->transform().localPosition, (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(animator->TriggerCount("Explosion"), 1);
    f.Step(8);
    EXPECT_NEAR(Drawn().x, 160 - 16, 0.01f);  // settled

    animator->SetBool("IsSelected", true);
    EXPECT_TRUE(animator->GetBool("IsSelected"));
    f.Step(4);  // half a cycle: at its largest
    EXPECT_NEAR(DrawnSize(), 32 * 1.25f, 0.1f);
    EXPECT_EQ(animator->transform().localScale, (engine::Vec3{1, 1, 1}));
    f.Step(4);
    EXPECT_TRUE(animator->isAnimating());  // it loops while the flag is set
    animator->SetBool("IsSelected", false);
    f.Step();
    EXPECT_NEAR(DrawnSize(), 32, 0.01f);
    EXPECT_FALSE(animator->GetBool("IsSelected"));

    animator->SetTrigger("MoveRight");
    f.Step(3);
    EXPECT_NEAR(Drawn().x, 160 - 16 + 64, 0.01f);  // held two units to the right
    animator->SetTrigger("Return");
    f.Step(3);
    EXPECT_NEAR(Drawn().x, 160 - 16, 0.01f);
}

}  // namespace
}  // namespace engine_tests
