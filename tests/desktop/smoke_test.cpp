// The real desktop host in a real window: a click pushed into SDL's own queue reaches the game
// through the hit test and changes the picture as a player would see it.
#include <gtest/gtest.h>

#include <filesystem>

#include "desktop_support.h"
#include "host/Host.h"

namespace {

using desktoptest::Near;
using desktoptest::Picture;

constexpr std::uint32_t kBackdrop = 0x20304a;
constexpr std::uint32_t kLamp = 0xffd84a;
constexpr std::uint32_t kButton = 0x5a6a80;
// Each channel is the fraction times 255, rounded: 0.78 gives 199 (c7), 0.61 gives 156 (9c) and
// 0.24 gives 61 (3d).
constexpr std::uint32_t kTrackFilled = 0xc79c3d;  // the slider's filled part (0.78, 0.61, 0.24)

// On click: lights the lamp, tints its own button and plays the menu click.
struct LampSwitch : host::Component {
    int clicks = 0;
    // Relies on the scene's Lamp being found by path while it is inactive, and on SetUp having
    // given the button its audio source.
    void Click() override {
        ++clicks;
        host::FindPath("Lamp")->SetActive(true);
        GetObject().SetTint({1, 0.5f, 0.5f, 1});
        GetObject().GetAudio()->Play();
    }
};

class DesktopSmoke : public ::testing::Test {
protected:
    // The display must be chosen before the host opens its window. The tests run without vsync, so
    // frames need not wait for the screen. Two frames pass before a test sends any input.
    void SetUp() override {
        display_ = desktoptest::PrepareEnvironment();
        RecordProperty("display", display_);
        engine::desktop::DesktopOptions o;
        o.scenePath = desktoptest::TestScene();
        o.width = 960, o.height = 540;
        o.vsync = false;
        host_ = std::make_unique<engine::desktop::DesktopHost>(o);
        std::string error;
        ASSERT_TRUE(host_->Start(error)) << error << " (display " << display_ << ")";
        host_->world().echoLog = false;
        host::Object* button = host_->world().FindPath("Button");
        ASSERT_NE(button, nullptr);
        host::AudioSource& sound = button->AddAudio();
        sound.clip = host_->world().clipLoader("sfx11");
        sound.group = host_->world().FindGroup("SFX");
        // The world takes ownership of the component. The cast is sound because Attach is handed a
        // LampSwitch and the pointer it returns is to that same object.
        switch_ = static_cast<LampSwitch*>(host_->world().Attach(*button, std::make_unique<LampSwitch>()));
        Frames(2);
    }
    // An ASSERT leaves only this helper, not the test that called it: a failed frame is recorded
    // and the test body goes on.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) ASSERT_TRUE(host_->Frame(1.0f / 60.0f));
    }
    SDL_FPoint At(float x, float y) const { return host_->WindowPointOf({x, y}); }
    // The motion is queued first so the pointer is already over the target when the press arrives.
    // Press and release wait in the queue together until the first of the three frames.
    void ClickAt(SDL_FPoint p) {
        desktoptest::PushMotion(host_->window(), p);
        desktoptest::PushButton(host_->window(), p, true);
        desktoptest::PushButton(host_->window(), p, false);
        Frames(3);
    }

    std::string display_;
    std::unique_ptr<engine::desktop::DesktopHost> host_;
    // Not owned. It points into the loaded scene, so it must not be used after ReloadScene; the
    // test that reloads leaves it alone.
    LampSwitch* switch_ = nullptr;
};

TEST_F(DesktopSmoke, ClickReachesTheGameAndChangesThePicture) {
    ASSERT_NE(host_->window(), nullptr);
    EXPECT_STREQ(SDL_GetWindowTitle(host_->window()), "The Ossivane Laboratory");
    const SDL_FPoint lamp = At(700, 1150), button = At(1920, 1050);
    Picture before = desktoptest::Read(*host_);
    ASSERT_EQ(before.width, 960);
    ASSERT_EQ(before.height, 540);
    EXPECT_TRUE(Near(before.At(lamp), kBackdrop)) << std::hex << before.At(lamp);
    EXPECT_TRUE(Near(before.At(button), kButton)) << std::hex << before.At(button);
    // Glyphs of both scripts: the title's box holds light pixels in each of its two lines.
    auto lightPixelsInRow = [&](const Picture& p, float worldY) {
        int n = 0;
        const int y = static_cast<int>(At(0, worldY).y);
        // Counts pixels whose red channel is above a0. The backdrop's red is 20, so bare
        // background adds nothing.
        for (int x = 0; x < p.width; ++x) n += ((p.At(x, y) >> 16) & 0xFF) > 0xA0;
        return n;
    };
    EXPECT_GT(lightPixelsInRow(before, 1935), 20) << "Latin line";
    EXPECT_GT(lightPixelsInRow(before, 1780), 20) << "Hangul line";

    ClickAt(At(300, 300));  // on the backdrop: nothing takes it
    EXPECT_EQ(switch_->clicks, 0);
    EXPECT_TRUE(Near(desktoptest::Read(*host_).At(lamp), kBackdrop));

    ClickAt(At(1920, 1150));
    EXPECT_EQ(switch_->clicks, 1);
    Picture after = desktoptest::Read(*host_);
    EXPECT_TRUE(Near(after.At(lamp), kLamp)) << std::hex << after.At(lamp);
    // The tint halves green and blue: 6a (106) becomes 35 (53), 80 (128) becomes 40 (64), and red
    // stays 5a.
    EXPECT_TRUE(Near(after.At(button), 0x5a3540)) << std::hex << after.At(button);  // tinted (1, 0.5, 0.5)
    EXPECT_EQ(host_->mixer().VoiceCount(), 1u) << "the menu click sounds";
}

TEST_F(DesktopSmoke, DraggingTheSliderSetsItsValue) {
    host::Object* volume = host_->world().FindPath("Volume");
    // The track is 1600 units wide around x = 1920, from 1120 to 2720. The knob at value 0.25 is
    // at 1520, and end, at 2520, lies at 0.875 of the track, so it is filled only once the value
    // has passed that.
    const SDL_FPoint knob = At(1920 - 800 + 0.25f * 1600, 450), end = At(1920 + 600, 450);
    EXPECT_FALSE(Near(desktoptest::Read(*host_).At(end), kTrackFilled));
    desktoptest::PushMotion(host_->window(), knob);
    desktoptest::PushButton(host_->window(), knob, true);
    // Lets the press take hold of the knob in a frame of its own before the pointer moves.
    Frames(1);
    desktoptest::PushMotion(host_->window(), At(1920, 450));
    Frames(1);
    EXPECT_NEAR(volume->GetSlider()->value, 0.5f, 0.01f);
    // x = 3920 would be (3920 - 1120) / 1600 = 1.75, which must be held to 1. The move and the
    // release reach the same frame, so the move has to count before the drag ends.
    desktoptest::PushMotion(host_->window(), At(1920 + 2000, 450));  // past the end: clamped
    desktoptest::PushButton(host_->window(), At(1920 + 2000, 450), false);
    Frames(2);
    EXPECT_FLOAT_EQ(volume->GetSlider()->value, 1.0f);
    EXPECT_TRUE(Near(desktoptest::Read(*host_).At(end), kTrackFilled))
        << std::hex << desktoptest::Read(*host_).At(end);
    // Released: moving on no longer drags.
    desktoptest::PushMotion(host_->window(), At(1920, 450));
    Frames(1);
    // A drag still going on would have brought the value back to 0.5.
    EXPECT_FLOAT_EQ(volume->GetSlider()->value, 1.0f);
}

TEST_F(DesktopSmoke, TabOutlinesWhatTakesAClickAndChangesNothing) {
    // The button's left edge, just inside its outline: white without the aid, the aid's yellow with it.
    const SDL_FPoint edge = At(1920 - 450 + 2, 1150);
    // The wide tolerance of 30 still tells the aid's yellow from what is drawn there without it.
    EXPECT_FALSE(Near(desktoptest::Read(*host_).At(edge), 0xffe600, 30));
    desktoptest::PushKey(SDL_SCANCODE_TAB, true);
    Frames(1);
    EXPECT_TRUE(host::KeyHeld(host::Key::Tab));
    EXPECT_TRUE(Near(desktoptest::Read(*host_).At(edge), 0xffe600, 30))
        << std::hex << desktoptest::Read(*host_).At(edge);
    // Switched off, the collider is no longer outlined.
    host_->world().FindPath("Button")->SetColliderEnabled(false);
    // No Frame has run since the collider was switched off, so Read must draw the world as it is
    // now, not return the last frame's picture.
    EXPECT_FALSE(Near(desktoptest::Read(*host_).At(edge), 0xffe600, 30));
    host_->world().FindPath("Button")->SetColliderEnabled(true);
    // The aid only draws: with the key held, nothing was clicked and the lamp is still off.
    EXPECT_EQ(switch_->clicks, 0);
    EXPECT_FALSE(host_->world().FindPath("Lamp")->ActiveSelf());
    desktoptest::PushKey(SDL_SCANCODE_TAB, false);
    Frames(1);
    // Asked right after the one frame that handled the key going up.
    EXPECT_TRUE(host::KeyReleased(host::Key::Tab));
}

TEST_F(DesktopSmoke, ServicesDataFolderQuitAndReload) {
    // The per-user data folder lies under XDG_DATA_HOME, in the game's own folder, and exists.
    const std::filesystem::path folder = host_->world().dataFolder;
    // Two steps up, because for a path ending in a slash the first parent_path() only drops the
    // slash: home/game/ becomes home/game, then home.
    EXPECT_EQ(folder.parent_path().parent_path(), std::filesystem::path(desktoptest::DataHome()));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_TRUE(host::WriteFileAtomic("probe", "x"));
    EXPECT_TRUE(std::filesystem::exists(folder / "probe"));

    host::SetResolution(1280, 720, false);
    // The new width is reported at once, before any frame; the drawn picture is checked after two
    // more.
    EXPECT_EQ(host::ScreenWidth(), 1280);
    Frames(2);
    EXPECT_EQ(desktoptest::Read(*host_).width, 1280);

    // Changes the scene first, so that a reload can be told from a scene left as it was.
    host::FindPath("Lamp")->SetActive(true);
    host::ReloadScene();
    Frames(1);
    // Looked up afresh, since pointers into the scene from before the reload no longer count.
    ASSERT_NE(host::FindPath("Lamp"), nullptr);
    EXPECT_FALSE(host::FindPath("Lamp")->ActiveSelf()) << "the scene was loaded again";

    host::Quit();
    EXPECT_FALSE(host_->Frame(1.0f / 60.0f));
}

TEST_F(DesktopSmoke, ClosingTheWindowQuits) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    // SDL copies the event into its queue, so the local variable need not outlive the call.
    SDL_PushEvent(&e);
    // The same Frame that takes the event from the queue must already return false, which tells
    // the caller to stop.
    EXPECT_FALSE(host_->Frame(1.0f / 60.0f));
}

}  // namespace
