// The game window under a virtual display.
#include <gtest/gtest.h>

#include "app/GameApp.h"

TEST(GameWindow, Opens) {
    engine::SdlWindowDriver driver(app::GameWindowSettings());
    ASSERT_TRUE(driver.Open());
}
