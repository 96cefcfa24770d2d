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

namespace {

// The window's real drawable size decides where the picture goes, frame by frame: after the
// window is resized (here by SDL, as a window manager would) and when full screen is asked for
// without a window manager to grant it, the picture is a centred 16:9 rectangle of whatever
// the window is, and the pointer mapping agrees with it.
TEST(Letterbox, FollowsTheWindowsRealSize) {
    const std::string display = desktoptest::PrepareEnvironment();
    engine::desktop::DesktopOptions o;
    o.scenePath = desktoptest::TestScene();
    o.width = 1280, o.height = 720;
    o.vsync = false;
    engine::desktop::DesktopHost host(o);
    std::string error;
    ASSERT_TRUE(host.Start(error)) << error;
    host.world().echoLog = false;
    // `expectW` x `expectH`: the drawable size a real window must have by then (0: any).
    auto check = [&](const char* what, int expectW = 0, int expectH = 0) {
        SCOPED_TRACE(what);
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(host.Frame(1.0f / 60.0f));
        int w = 0, h = 0;
        ASSERT_EQ(SDL_GetRendererOutputSize(SDL_GetRenderer(host.window()), &w, &h), 0);
        const desktoptest::Picture p = desktoptest::Read(host);
        ASSERT_EQ(p.width, w);
        ASSERT_EQ(p.height, h);
        if (expectW > 0 && display != "dummy") {
            EXPECT_EQ(w, expectW);
            EXPECT_EQ(h, expectH);
        }
        const double scale = std::min(w / 16.0, h / 9.0);
        const int pw = static_cast<int>(std::lround(16 * scale)),
                  ph = static_cast<int>(std::lround(9 * scale));
        const int x = (w - pw) / 2, y = (h - ph) / 2;
        EXPECT_TRUE(Near(p.At(x + 2, y + 2), kBackdrop)) << std::hex << p.At(x + 2, y + 2);
        EXPECT_TRUE(Near(p.At(x + pw - 3, y + ph - 3), kBackdrop))
            << std::hex << p.At(x + pw - 3, y + ph - 3);
        if (x > 1) {
            EXPECT_EQ(p.At(x - 2, h / 2), 0u);
        }
        if (y > 1) {
            EXPECT_EQ(p.At(w / 2, y - 2), 0u);
        }
        EXPECT_TRUE(Near(p.At(host.WindowPointOf({1920, 1150})), kButton));
    };
    check("as opened", 1280, 720);
    SDL_SetWindowSize(host.window(), 1024, 768);
    check("resized to 4:3", 1024, 768);
    SDL_SetWindowSize(host.window(), 1500, 600);
    check("resized to 5:2", 1500, 600);
    host.SetResolution(1920, 1080, true);
    check("full screen asked for without a window manager");
    host.SetResolution(1280, 720, false);
    check("windowed again", 1280, 720);
}

}  // namespace
