/*
 * Sets up the process environment for desktop tests and gives them helpers to read pixels, compare
 * colours and queue synthetic input. PrepareEnvironment ties the setup together: it points SDL at
 * a temporary data directory, silent audio and software rendering, then at a private Xvfb server
 * or, failing that, the dummy video driver. It has to run before SDL is initialised, because SDL
 * picks its drivers from these variables at that point. The setup results are kept in function
 * statics, so the work happens once per process.
 */
#include "desktop_support.h"

#include <dlfcn.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

// Leaks inside the system's graphics and font libraries (allocated once per process, freed by
// the system at exit) are not ours.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer looks this function up by its exact name, hence extern "C". Entries are
    // separated by newlines; adjacent literals join, so the split "leak:" and "libpulse" form one
    // entry.
    return "leak:libX11\nleak:libxcb\nleak:libXext\nleak:libXi\nleak:libXrandr\nleak:libXcursor\n"
           "leak:libdbus\nleak:libfontconfig\nleak:libGLX\nleak:libGL\nleak:libEGL\nleak:libgallium\n"
           "leak:libLLVM\nleak:swrast_dri\nleak:libdrm\nleak:libglapi\nleak:libxkbcommon\nleak:"
           "libpulse\nleak:libasound\nleak:libSDL2\n";
}

namespace desktoptest {

namespace {

// Set only once the server has reported its display; 0 means there is nothing to stop.
pid_t xvfb = 0;

void StopXvfb() {
    if (xvfb > 0) {
        kill(xvfb, SIGTERM);
        // Reaps the child so no zombie is left behind; clearing the pid then makes a second call
        // harmless.
        waitpid(xvfb, nullptr, 0);
        xvfb = 0;
    }
}

bool OnPath(const char* program) {
    const char* path = std::getenv("PATH");
    std::string p = path ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    // The <= lets a trailing empty entry be tried: for "/bin:" the second pass starts at 5, the
    // string's size, and looks for the bare program name in the current directory. The last entry
    // sets start to size + 1, which ends the loop.
    while (start <= p.size()) {
        std::size_t end = p.find(':', start);
        if (end == std::string::npos) end = p.size();
        std::error_code ec;
        if (std::filesystem::exists(std::filesystem::path(p.substr(start, end - start)) / program, ec))
            return true;
        start = end + 1;
    }
    return false;
}

// The server picks a free display number itself and reports it (-displayfd), so tests running
// in parallel never share or fight over one.
std::string StartXvfb() {
    // An empty result tells the caller to fall back to the dummy driver.
    if (!OnPath("Xvfb")) return {};
    int fds[2];
    if (pipe(fds) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        std::freopen("/dev/null", "w", stderr);
        std::freopen("/dev/null", "w", stdout);
        // The pipe's write end stays open across exec, so the server can be given its number.
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten", "tcp",
               nullptr);
        // Reached only if exec fails. _exit skips the atexit handlers and stream buffers copied
        // from the parent, and closing the pipe lets the parent see end of file.
        _exit(127);
    }
    // The parent must drop its own write end, or read would never report end of file after the
    // child exits.
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        return {};
    }
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    // Waits up to 10 seconds for each byte and stops at the newline, at end of file or on a
    // timeout.
    while (poll(&p, 1, 10000) > 0) {
        char c;
        if (read(fds[0], &c, 1) != 1 || c == '\n') break;
        number += c;
    }
    close(fds[0]);
    if (number.empty()) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        return {};
    }
    xvfb = pid;
    // Registered only after a successful start, so the server goes away when the test process
    // exits normally.
    std::atexit(StopXvfb);
    return ":" + number;
}

}  // namespace

std::string DataHome() {
    static const std::string home = [] {
        auto dir =
            std::filesystem::temp_directory_path() / ("ossivane-desktop-test-" + std::to_string(getpid()));
        // Clears what an earlier process with the same pid may have left. The static initialiser
        // runs once, so later calls do not wipe data written since.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        return dir.string();
    }();
    return home;
}

std::string PrepareEnvironment() {
    static const std::string display = [] {
        // SDL loads the window system's libraries at run time and unloads them at SDL_Quit; kept
        // loaded, their allocations stay attributable, so the suppressions above can name them.
        for (const char* lib : {"libX11.so.6",
                                "libX11-xcb.so.1",
                                "libxcb.so.1",
                                "libXext.so.6",
                                "libXcursor.so.1",
                                "libXi.so.6",
                                "libXfixes.so.3",
                                "libXrandr.so.2",
                                "libXss.so.1",
                                "libXinerama.so.1",
                                "libxkbcommon.so.0",
                                "libdbus-1.so.3",
                                "libudev.so.1",
                                "libGL.so.1",
                                "libGLX_mesa.so.0",
                                "libglapi.so.0",
                                "libdrm.so.2",
                                "libdrm_amdgpu.so.1",
                                "libdrm_intel.so.1",
                                "libdrm_nouveau.so.2",
                                "libdrm_radeon.so.1",
                                "libelf.so.1",
                                "libsensors.so.5",
                                "libpciaccess.so.0",
                                "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
            dlopen(lib, RTLD_NOW | RTLD_NODELETE);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("XDG_DATA_HOME", DataHome().c_str(), 1);
        // The software renderer reads back exactly what was drawn on any display.
        setenv("SDL_RENDER_DRIVER", "software", 1);
        std::string d = StartXvfb();
        if (!d.empty()) {
            // Replaces any inherited DISPLAY, so windows open on the private server and not on the
            // user's desktop. If the server reports 5, this is ":5" and the function returns "Xvfb
            // :5".
            setenv("DISPLAY", d.c_str(), 1);
            setenv("SDL_VIDEODRIVER", "x11", 1);
            return "Xvfb " + d;
        }
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        return std::string("dummy");
    }();
    return display;
}

std::string TestScene() {
    return std::string(OSSIVANE_TEST_DIR) + "/desktop/scene.json";
}

Picture Read(engine::desktop::DesktopHost& host) {
    Picture p;
    p.pixels = host.ReadPixels(p.width, p.height);
    return p;
}

// Compares the three low bytes one by one and ignores the top byte. 0xFF102030 and 0x00122030
// differ by 2 in one channel, so they match with tolerance 2 but not with 1.
bool Near(std::uint32_t a, std::uint32_t b, int tolerance) {
    for (int shift : {0, 8, 16}) {
        const int ca = static_cast<int>((a >> shift) & 0xFF), cb = static_cast<int>((b >> shift) & 0xFF);
        if (std::abs(ca - cb) > tolerance) return false;
    }
    return true;
}

// The event is only queued, so it takes effect when the host next handles events, and SDL's own
// mouse state does not change. Coordinates are cut towards zero: 10.9 becomes 10.
void PushMotion(SDL_Window* window, SDL_FPoint p) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = window ? SDL_GetWindowID(window) : 0;
    e.motion.x = static_cast<Sint32>(p.x);
    e.motion.y = static_cast<Sint32>(p.y);
    SDL_PushEvent(&e);
}

// A click takes two calls, one with down true and one with false. The click count stays 1, so
// quick repeats do not count as a double click.
void PushButton(SDL_Window* window, SDL_FPoint p, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = window ? SDL_GetWindowID(window) : 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = static_cast<Sint32>(p.x);
    e.button.y = static_cast<Sint32>(p.y);
    SDL_PushEvent(&e);
}

void PushKey(SDL_Scancode code, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = code;
    // The key symbol follows from the scancode under the current keyboard layout, so the two
    // fields agree as in a real key event.
    e.key.keysym.sym = SDL_GetKeyFromScancode(code);
    SDL_PushEvent(&e);
}

}  // namespace desktoptest
