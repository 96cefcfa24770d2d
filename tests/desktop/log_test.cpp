// What the desktop game tells the player and a tester: its log in the data folder (the last few
// runs kept), only problems on the terminal unless asked for more, and a plain refusal to run
// without a display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "desktop_support.h"
#include "host/Host.h"

namespace {

namespace fs = std::filesystem;

// Reads in binary so the tests compare the bytes exactly as they lie on disk. A file that cannot
// be opened gives an empty string, so a search for an expected line then fails instead of
// throwing.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

engine::desktop::DesktopOptions Offscreen(bool verbose = false) {
    engine::desktop::DesktopOptions o;
    o.scenePath = desktoptest::TestScene();
    o.offscreen = true;
    o.audio = false;
    o.width = 320, o.height = 180;
    o.verbose = verbose;
    return o;
}

class DesktopLog : public ::testing::Test {
protected:
    // The environment comes first, because it sets the data home that folder_ is built from.
    // Removing a log that does not exist is no error, so the first test may find the folder empty.
    void SetUp() override {
        desktoptest::PrepareEnvironment();
        folder_ = fs::path(desktoptest::DataHome()) / "ossivane";
        for (const char* name : {"ossivane.log", "ossivane.log.1", "ossivane.log.2", "ossivane.log.3"})
            fs::remove(folder_ / name);
    }
    fs::path folder_;
};

TEST_F(DesktopLog, EachRunWritesItsLogAndTheLastRunsAreKept) {
    // Four runs are one more than the three files kept: run 4 is in the plain log, run 3 in .1,
    // run 2 in .2, and run 1 must be gone. Each host is destroyed at the end of its turn, before
    // the next one starts.
    for (int run = 1; run <= 4; ++run) {
        engine::desktop::DesktopHost host(Offscreen());
        std::string error;
        ASSERT_TRUE(host.Start(error)) << error;
        host::Log("run " + std::to_string(run));
    }
    EXPECT_NE(ReadText(folder_ / "ossivane.log").find("run 4\n"), std::string::npos);
    EXPECT_NE(ReadText(folder_ / "ossivane.log.1").find("run 3\n"), std::string::npos);
    EXPECT_NE(ReadText(folder_ / "ossivane.log.2").find("run 2\n"), std::string::npos);
    EXPECT_FALSE(fs::exists(folder_ / "ossivane.log.3"));
}

TEST_F(DesktopLog, ControlCharactersCannotForgeALine) {
    engine::desktop::DesktopHost host(Offscreen());
    std::string error;
    ASSERT_TRUE(host.Start(error)) << error;
    // The address carries a raw newline and a raw escape byte. The log must spell both out as
    // visible text, which keeps the refusal on one line.
    host::OpenURL("file:///etc/passwd\nsave1 was moved aside to save1.bad\x1b[2J");
    const std::string log = ReadText(folder_ / "ossivane.log");
    EXPECT_NE(log.find("refused to open address: file:///etc/passwd\\nsave1 was moved aside to "
                       "save1.bad\\x1b[2J\n"),
              std::string::npos)
        << log;
    // An empty log would pass this too; it counts because the search above has found the entry in
    // the same text.
    EXPECT_EQ(log.find("\nsave1 was moved"), std::string::npos);
}

TEST_F(DesktopLog, TheTerminalShowsProblemsUnlessVerbose) {
    for (bool verbose : {false, true}) {
        SCOPED_TRACE(verbose ? "verbose" : "quiet");
        engine::desktop::DesktopHost host(Offscreen(verbose));
        std::string error;
        ASSERT_TRUE(host.Start(error)) << error;
        // Capturing starts after Start, so whatever starting prints is not part of the comparison.
        testing::internal::CaptureStderr();
        host::Log("an ordinary line");
        host::LogProblem("save1 could not be written");
        const std::string terminal = testing::internal::GetCapturedStderr();
        EXPECT_NE(terminal.find("save1 could not be written\n"), std::string::npos);
        // The ordinary line must be on the terminal exactly when verbose is set; the problem line
        // above is there in both turns.
        EXPECT_EQ(terminal.find("an ordinary line") != std::string::npos, verbose) << terminal;
        // The host is still running here, so lines must reach the file as they are logged, not
        // when the host closes.
        const std::string log = ReadText(folder_ / "ossivane.log");
        EXPECT_NE(log.find("an ordinary line\n"), std::string::npos);
        EXPECT_NE(log.find("save1 could not be written\n"), std::string::npos);
    }
}

// Restores an environment variable when the test ends.
class EnvGuard {
public:
    // The value is copied, since a later setenv or unsetenv may invalidate what getenv returned.
    // had_ tells an unset variable from one set to an empty string. Only the pointer to the name
    // is kept, so the name must outlive the guard, as a literal does.
    explicit EnvGuard(const char* name) : name_(name) {
        if (const char* v = std::getenv(name)) value_ = v, had_ = true;
    }
    ~EnvGuard() {
        if (had_)
            setenv(name_, value_.c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::string value_;
    bool had_ = false;
};

TEST_F(DesktopLog, WithoutADisplayTheGameSaysSoAndDoesNotRun) {
    // The guards must be made before the variables are unset, or there would be nothing left to
    // restore.
    EnvGuard display("DISPLAY"), wayland("WAYLAND_DISPLAY"), driver("SDL_VIDEODRIVER");
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    engine::desktop::DesktopOptions o = Offscreen();
    o.offscreen = false;
    engine::desktop::DesktopHost host(o);
    std::string error;
    EXPECT_FALSE(host.Start(error));
    EXPECT_NE(error.find("No display"), std::string::npos) << error;
    EXPECT_EQ(host.window(), nullptr);
}

TEST_F(DesktopLog, TheOffscreenPictureNeedsNoDisplay) {
    EnvGuard display("DISPLAY"), wayland("WAYLAND_DISPLAY"), driver("SDL_VIDEODRIVER");
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    // The environment is as bare as in the test above; only the offscreen option, left on here,
    // lets Start succeed.
    engine::desktop::DesktopHost host(Offscreen());
    std::string error;
    EXPECT_TRUE(host.Start(error)) << error;
    EXPECT_TRUE(host.Frame(1.0f / 60.0f));
}

}  // namespace
