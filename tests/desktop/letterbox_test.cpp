// The main camera's viewport letterboxes the 16:9 picture in windows of other shapes, and the
// drawn picture agrees with the pointer mapping the hit test uses.
#include <gtest/gtest.h>

#include "desktop_support.h"

namespace {

using desktoptest::Near;

constexpr std::uint32_t kBackdrop = 0x20304a;
constexpr std::uint32_t kButton = 0x5a6a80;

// The camera component's aspect rule: a = (w / h) / (16 / 9) in floats; bars above and below
// when a < 1, else left and right.
host::Rect AspectViewport(int width, int height) {
    const float a = (static_cast<float>(width) / static_cast<float>(height)) / (16.0f / 9.0f);
    host::Rect r;
    if (a < 1)
        r.h = a, r.y = (1 - a) / 2;
    else
        r.w = 1 / a, r.x = (1 - 1 / a) / 2;
    return r;
}

struct Case {
    const char* name;
    int width, height;
    SDL_Rect expected;  // pixels, origin top left
};

const Case kCases[] = {
    {"4:3", 1024, 768, {0, 96, 1024, 576}},
    {"21:9", 1680, 720, {200, 0, 1280, 720}},
    {"16:9", 1280, 720, {0, 0, 1280, 720}},
};

TEST(Letterbox, ViewportPixelsForWindowShapes) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const SDL_Rect r =
            engine::desktop::ViewportPixels(AspectViewport(c.width, c.height), c.width, c.height);
        EXPECT_EQ(r.x, c.expected.x);
        EXPECT_EQ(r.y, c.expected.y);
        EXPECT_EQ(r.w, c.expected.w);
        EXPECT_EQ(r.h, c.expected.h);
    }
    // The y of a viewport counts from the bottom of the screen.
    const SDL_Rect low = engine::desktop::ViewportPixels({0, 0, 1, 0.5f}, 800, 600);
    EXPECT_EQ(low.y, 300);
    EXPECT_EQ(low.h, 300);
}

TEST(Letterbox, PictureHasBarsAndMatchesThePointerMapping) {
    desktoptest::PrepareEnvironment();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        engine::desktop::DesktopOptions o;
        o.scenePath = desktoptest::TestScene();
        o.offscreen = true;
        o.audio = false;
        o.width = c.width, o.height = c.height;
        engine::desktop::DesktopHost host(o);
        std::string error;
        ASSERT_TRUE(host.Start(error)) << error;
        host.world().echoLog = false;
        host.world().MainCamera()->GetCamera()->viewport = AspectViewport(c.width, c.height);
        ASSERT_TRUE(host.Frame(1.0f / 60.0f));
        const desktoptest::Picture p = desktoptest::Read(host);
        ASSERT_EQ(p.width, c.width);
        ASSERT_EQ(p.height, c.height);
        const SDL_Rect& e = c.expected;
        // Just inside the viewport's corners: the backdrop; just outside: black bars.
        EXPECT_TRUE(Near(p.At(e.x + 1, e.y + 1), kBackdrop)) << std::hex << p.At(e.x + 1, e.y + 1);
        EXPECT_TRUE(Near(p.At(e.x + e.w - 2, e.y + e.h - 2), kBackdrop));
        if (e.y > 0) {
            EXPECT_EQ(p.At(c.width / 2, e.y - 1), 0u);
            EXPECT_EQ(p.At(c.width / 2, e.y + e.h), 0u);
        }
        if (e.x > 0) {
            EXPECT_EQ(p.At(e.x - 1, c.height / 2), 0u);
            EXPECT_EQ(p.At(e.x + e.w, c.height / 2), 0u);
        }
        // Where the pointer mapping puts the button's centre, the button is drawn.
        EXPECT_TRUE(Near(p.At(host.WindowPointOf({1920, 1150})), kButton));
    }
}

}  // namespace
