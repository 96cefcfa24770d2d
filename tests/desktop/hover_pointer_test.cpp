// The pointer over what would take a click: the hand over the button, the arrow over the backdrop,
// and the arrow everywhere once the hints are switched off.
#include <gtest/gtest.h>

#include "desktop_support.h"

namespace {

TEST(HoverPointer, TheHandOverWhatTakesAClick) {
    desktoptest::PrepareEnvironment();
    engine::desktop::DesktopOptions o;
    o.scenePath = desktoptest::TestScene();
    o.width = 960, o.height = 540;
    o.vsync = false;
    engine::desktop::DesktopHost host(o);
    std::string error;
    ASSERT_TRUE(host.Start(error)) << error;
    host.world().echoLog = false;
    auto moveTo = [&](host::Vec2 world) {
        desktoptest::PushMotion(host.window(), host.WindowPointOf(world));
        for (int i = 0; i < 2; ++i) ASSERT_TRUE(host.Frame(1.0f / 60.0f));
    };
    const host::Vec2 button{1920, 1150}, backdrop{400, 1900};
    moveTo(button);
    EXPECT_TRUE(host.HandPointerShown());
    moveTo(backdrop);
    EXPECT_FALSE(host.HandPointerShown());
    // Switched off the button takes clicks as before, but the pointer does not change.
    host.world().hoverPointer = false;
    moveTo(button);
    EXPECT_FALSE(host.HandPointerShown());
    host.world().hoverPointer = true;
    moveTo(button);
    EXPECT_TRUE(host.HandPointerShown());
    // A collider switched off takes no click, and the hand goes.
    host.world().FindPath("Button")->SetColliderEnabled(false);
    moveTo(button);
    EXPECT_FALSE(host.HandPointerShown());
}

}  // namespace
