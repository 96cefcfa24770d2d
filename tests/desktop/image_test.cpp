// Image looks drawn from the pictures the build renders (tests/desktop/art): each at its object's
// place, turned, scaled, tinted and sorted like any sprite; a cut drawing's tiles meeting at the
// seam; the set that fits the picture's scale; a missing picture reported and drawn as nothing; an
// area's pictures freed once it is out of view; screenshots as PNG.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "desktop_support.h"

namespace {

using desktoptest::Near;
using desktoptest::Picture;

constexpr std::uint32_t kRed = 0xd03020, kGreen = 0x20a040, kBlue = 0x2040d0, kWhite = 0xf0f0f0;
constexpr std::uint32_t kPurple = 0x8040a0, kBrass = 0xebc666;
constexpr std::uint32_t kWallLeft = 0x1e4a38, kWallRight = 0xc08a30, kLamp = 0xf8f0d0;

std::unique_ptr<engine::desktop::DesktopHost> Start(int width, int height) {
    desktoptest::PrepareEnvironment();
    engine::desktop::DesktopOptions o;
    o.scenePath = std::string(OSSIVANE_TEST_DIR) + "/desktop/images.json";
    o.offscreen = true;
    o.audio = false;
    o.width = width, o.height = height;
    o.artDir = OSSIVANE_TEST_ART_DIR;
    auto host = std::make_unique<engine::desktop::DesktopHost>(o);
    std::string error;
    EXPECT_TRUE(host->Start(error)) << error;
    host->world().echoLog = false;
    return host;
}

std::uint32_t Scaled(std::uint32_t c, float r, float g, float b) {
    auto ch = [&](int shift, float f) {
        return static_cast<std::uint32_t>(std::lround(static_cast<float>((c >> shift) & 0xFF) * f)) << shift;
    };
    return ch(16, r) | ch(8, g) | ch(0, b);
}

class Images : public ::testing::Test {
protected:
    void SetUp() override {
        host_ = Start(1920, 1080);
        ASSERT_TRUE(host_->Frame(1.0f / 60.0f));
        picture_ = desktoptest::Read(*host_);
    }
    // The colour drawn where the object's local point lands.
    std::uint32_t AtLocal(const char* object, float x, float y) {
        host::Object* o = host_->world().FindPath(object);
        EXPECT_NE(o, nullptr) << object;
        if (!o) return 0;
        const host::Vec3 w = o->TransformPoint({x, y, 0});
        return picture_.At(host_->WindowPointOf({w.x, w.y}));
    }
    std::unique_ptr<engine::desktop::DesktopHost> host_;
    Picture picture_;
};

TEST_F(Images, FollowTheObjectsTransformTintAndOrder) {
    // The drawing's quarters by local point: top left red, top right green, bottom left blue,
    // bottom right white. Turned and mirrored objects carry them wherever their transform does.
    struct Quarter {
        float x, y;
        std::uint32_t colour;
    };
    const Quarter quarters[] = {
        {-100, 100, kRed}, {100, 100, kGreen}, {-100, -100, kBlue}, {100, -100, kWhite}};
    for (const char* object : {"Plain", "Turned", "Mirrored"})
        for (const Quarter& q : quarters) {
            SCOPED_TRACE(std::string(object) + " " + std::to_string(q.x) + "," + std::to_string(q.y));
            EXPECT_TRUE(Near(AtLocal(object, q.x, q.y), q.colour)) << std::hex << AtLocal(object, q.x, q.y);
        }
    // Tint (1, 0.5, 0.5, 0.5) over black: each channel times its tint and the alpha.
    for (const Quarter& q : quarters)
        EXPECT_TRUE(Near(AtLocal("Tinted", q.x, q.y), Scaled(q.colour, 0.5f, 0.25f, 0.25f)))
            << std::hex << AtLocal("Tinted", q.x, q.y);
    // The ring lies over the rectangle (order 2 over 0): brass on its band, the rectangle through
    // its hole and beyond its rim. A rectangle of order 3 lies over the drawing of order 2.
    EXPECT_TRUE(Near(AtLocal("Ring", 150, 0), kBrass, 14)) << std::hex << AtLocal("Ring", 150, 0);
    EXPECT_EQ(AtLocal("Ring", 0, 0), kPurple);
    EXPECT_EQ(AtLocal("Ring", 190, 190), kPurple);
    EXPECT_EQ(AtLocal("Below", 0, 0), kPurple);
    EXPECT_TRUE(Near(AtLocal("Below", 130, 60), kGreen));
}

TEST_F(Images, AMissingPictureIsAProblemAndDrawsNothing) {
    ASSERT_EQ(host_->imageProblems().size(), 1u);
    EXPECT_EQ(host_->imageProblems()[0], "Lost: sprite.image: art/sample/lost.svg has no picture at " +
                                             std::string(OSSIVANE_TEST_ART_DIR) +
                                             "/1080p/art/sample/lost.png");
    for (float x : {-150.0f, 0.0f, 150.0f}) EXPECT_EQ(AtLocal("Lost", x, x), 0u);
}

TEST_F(Images, TilesOfACutDrawingMeetAtTheSeam) {
    host_->world().FindPath("Wall")->SetActive(true);
    host_->world().MainCamera()->SetLocalPosition({3840, 1080, -100});
    ASSERT_TRUE(host_->Frame(1.0f / 60.0f));
    picture_ = desktoptest::Read(*host_);
    struct Case {
        float x, y;
        std::uint32_t colour;
    };
    for (const Case& c :
         {Case{-1800, -900, kWallLeft}, Case{-40, -900, kWallLeft}, Case{40, -900, kWallRight},
          Case{1800, 900, kWallRight}, Case{-100, 480, kLamp}, Case{100, 480, kLamp}}) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_TRUE(Near(AtLocal("Wall", c.x, c.y), c.colour)) << std::hex << AtLocal("Wall", c.x, c.y);
    }
}

TEST(ImageSets, ThePictureScaleChoosesTheSet) {
    // The camera frames the plain drawing alone: 0.54 px per unit takes the 0.5 set (200 x 200
    // pixels), 2.16 px per unit the 1 px set (400 x 400).
    struct Case {
        int width, height;
        std::size_t bytes;
    };
    for (const Case& c : {Case{480, 270, 200u * 200u * 4u}, Case{1920, 1080, 400u * 400u * 4u}}) {
        SCOPED_TRACE(c.width);
        auto host = Start(c.width, c.height);
        host->world().MainCamera()->SetLocalPosition({600, 1500, -100});
        host->world().MainCamera()->GetCamera()->viewHeight = 500;
        ASSERT_TRUE(host->Frame(1.0f / 60.0f));
        EXPECT_EQ(host->sceneRenderer().Images().TextureBytes(), c.bytes);
    }
}

TEST(ImageAreas, AreFreedOutOfViewAndLoadedAgainOnReturn) {
    auto host = Start(320, 180);
    const auto& images = host->sceneRenderer().Images();
    int w = 0, h = 0;
    host->ReadPixels(w, h);
    EXPECT_TRUE(images.AreaLoaded("sample"));
    EXPECT_GT(images.TextureBytes(), 0u);
    // Far from every drawing: nothing is in view, and after the leave time nothing is held.
    host->world().MainCamera()->SetLocalPosition({40000, 1080, -100});
    for (std::uint64_t i = 0; i < engine::desktop::kLeaveFrames; ++i) host->ReadPixels(w, h);
    EXPECT_TRUE(images.AreaLoaded("sample"));
    host->ReadPixels(w, h);
    host->ReadPixels(w, h);
    EXPECT_FALSE(images.AreaLoaded("sample"));
    EXPECT_EQ(images.TextureBytes(), 0u);
    host->world().MainCamera()->SetLocalPosition({1920, 1080, -100});
    const Picture back = desktoptest::Read(*host);
    EXPECT_TRUE(images.AreaLoaded("sample"));
    const SDL_FPoint red = host->WindowPointOf({500, 1600});
    EXPECT_TRUE(Near(back.At(red), kRed)) << std::hex << back.At(red);
}

TEST(Screenshots, AreWrittenAsPng) {
    auto host = Start(640, 360);
    const auto file = std::filesystem::temp_directory_path() / "ossivane-screenshot-test.png";
    ASSERT_TRUE(host->SavePicture(file.string()));
    SDL_Surface* s = IMG_Load(file.string().c_str());
    ASSERT_NE(s, nullptr) << IMG_GetError();
    EXPECT_EQ(s->w, 640);
    EXPECT_EQ(s->h, 360);
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    ASSERT_NE(argb, nullptr);
    const SDL_FPoint red = host->WindowPointOf({500, 1600});
    const auto* px = static_cast<const std::uint32_t*>(argb->pixels);
    const std::uint32_t at =
        px[static_cast<int>(red.y) * (argb->pitch / 4) + static_cast<int>(red.x)] & 0xFFFFFFu;
    EXPECT_TRUE(Near(at, kRed)) << std::hex << at;
    SDL_FreeSurface(argb);
    SDL_FreeSurface(s);
    std::filesystem::remove(file);
}

}  // namespace
