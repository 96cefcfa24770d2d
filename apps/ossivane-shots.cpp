// Pictures of every view a player can reach, drawn offscreen by the desktop renderer: the title
// area (language screen, title menu, the options and their two confirmations), then the main hall
// after the new-game intro, at every scroll stop and in every view its zoom components open
// (and the views opened from those), left again by Escape as a player would.
//
//   ossivane-shots [--language N] [--out DIR] [--golden DIR [--record]]
//
// --out DIR writes one contact sheet per area, DIR/<area>-<language>.png, each view a quarter of
// its size with its name under it. --golden DIR compares every picture, reduced to a grid of 32 x 18
// averaged colours, with DIR/<language>/<view>.txt; --record writes those files instead. The run
// fails (exit 1) on a picture that differs from its golden one, a golden picture of a view not
// reached, a missing image, or a text wider or taller than its box.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/desktop/Desktop.h"
#include "host/Component.h"
#include "host/Fields.h"
#include "host/Registry.h"

namespace fs = std::filesystem;

namespace {

constexpr int kWidth = 1920, kHeight = 1080;
constexpr int kGridX = 32, kGridY = 18;
// A difference of exactly 24 still passes; 25 does not.
constexpr int kCellTolerance = 24;  // per channel, 0-255
constexpr int kThumb = 4;           // thumbnails are a quarter of the picture each way
constexpr float kDt = 1.0f / 60.0f;
// Indexed by the --language number, which also goes into the save file; the short name appears in
// sheet file names and as the golden subfolder.
const char* const kLanguages[] = {"en", "ko"};

// Keeps only two reductions of a picture, not its full pixels: thumb feeds the contact sheets and
// grid the golden comparison.
struct Shot {
    std::string area, view;
    std::vector<std::uint32_t> thumb;  // (kWidth / kThumb) x (kHeight / kThumb), 0xAARRGGBB
    std::vector<std::uint32_t> grid;   // kGridX x kGridY, 0xRRGGBB
};

// Turns a view's name into a file name: "Options Quit Confirmation" becomes
// "options-quit-confirmation". Separators in a row give one dash, none is left at either end, and
// other ASCII punctuation is dropped. Bytes from 0x80 up are kept, so UTF-8 names survive.
std::string Slug(const std::string& view) {
    std::string s;
    for (const char ch : view) {
        // isalnum and tolower are undefined for negative values, which a plain char holds for
        // non-ASCII bytes where char is signed.
        const auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c))
            s += static_cast<char>(std::tolower(c));
        else if ((c == ' ' || c == '-' || c == '_') && !s.empty() && s.back() != '-')
            s += '-';
        else if (c >= 0x80)
            s += static_cast<char>(c);
    }
    while (!s.empty() && s.back() == '-') s.pop_back();
    return s;
}

// Plays the game through one desktop host at a time and collects the pictures. Start must succeed
// before any other call that runs frames. The views taken and the pictures outlive a restart of
// the host, and problems go into the caller's list, which has to outlive the tour.
class Tour {
public:
    Tour(int language, std::vector<std::string>& failures) : language_(language), failures_(failures) {}

    bool Start(bool firstRun) {
        // The old host goes first, so it is no longer running when its data folder is deleted
        // below.
        host_.reset();
        // The process id keeps runs going on at the same time out of each other's saves.
        const fs::path data = fs::temp_directory_path() / ("ossivane-shots-" + std::to_string(getpid()));
        fs::remove_all(data);
        fs::create_directories(data / "ossivane");
        setenv("XDG_DATA_HOME", data.c_str(), 1);
        // With no save the game begins as on a first run, at the language screen; with this one it
        // goes to the title menu in the chosen language. The unnamed stream closes at once, so the
        // save is on disk before the host starts.
        if (!firstRun)
            std::ofstream(data / "ossivane" / "save0") << "{\"languageNumber\": " << language_ << "}";
        engine::desktop::DesktopOptions o;
        o.offscreen = true;
        o.audio = false;
        o.width = kWidth, o.height = kHeight;
        host_ = std::make_unique<engine::desktop::DesktopHost>(o);
        std::string error;
        if (!host_->Start(error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return false;
        }
        host_->world().echoLog = false;
        // Image problems found at the start make the run fail, but the tour goes on.
        for (const std::string& p : host_->imageProblems()) failures_.push_back(p);
        return true;
    }

    void Wait(float seconds) {
        // Rounds up to whole frames, so 4 seconds are 240 steps. No button is down, but the
        // pointer rests where the last click left it.
        for (int i = 0; i < static_cast<int>(std::ceil(seconds / kDt)); ++i) Step(Input());
    }

    // The colliders' centre of `o` (or of the object it names) if the hit test gives it a click there.
    std::optional<host::Vec2> Target(host::Object* o) {
        if (!o || !o->ActiveInHierarchy() || o->Colliders().empty()) return std::nullopt;
        // Only the first collider is tried; an object whose first one is disabled counts as not
        // clickable even if it has others.
        const host::Collider& c = o->Colliders().front();
        if (!c.enabled) return std::nullopt;
        host::Vec2 local = c.offset;
        // For a polygon the mean of its corners replaces the offset: (0,0), (4,0), (4,2), (0,2)
        // give (2,1). On a concave shape this point may lie outside, which the hit test below then
        // decides.
        if (c.kind == host::Collider::Kind::Polygon && !c.points.empty()) {
            local = {};
            for (auto p : c.points) local.x += p.x, local.y += p.y;
            local.x /= static_cast<float>(c.points.size()), local.y /= static_cast<float>(c.points.size());
        }
        const host::Vec3 w = o->TransformPoint({local.x, local.y, 0});
        const host::Vec2 s = host_->world().WorldToScreen(w);
        // A player cannot click outside the window, so an object whose centre has scrolled off the
        // screen gives no target.
        if (s.x < 0 || s.y < 0 || s.x > kWidth || s.y > kHeight) return std::nullopt;
        // Climbs from the object hit to its parents, so a hit on a child counts as one on `o`. If
        // something unrelated lies in front, the climb never meets `o` and there is no target.
        for (host::Object* hit = host_->world().HitTest({w.x, w.y}); hit; hit = hit->Parent())
            if (hit == o) return host::Vec2{w.x, w.y};
        return std::nullopt;
    }

    bool Click(const std::string& path) { return Click(host_->world().FindPath(path)); }
    // Runs two frames, one with the button pressed and one with it released. Returns false without
    // running any frame when there is no target, so callers can use it to ask whether a button is
    // there.
    bool Click(host::Object* o) {
        const std::optional<host::Vec2> at = Target(o);
        if (!at) return false;
        engine::InputState in = Input();
        double x = 0, y = 0;
        host_->world().WorldToScreenExact({at->x, at->y, 0}, x, y);
        // Stored before the input is built again, so that the press already carries the new place;
        // the frames after the click keep the pointer there too.
        pointer_ = {static_cast<float>(x), static_cast<float>(y)};
        in = Input();
        // The same place in double precision, which the float pointer may have rounded.
        in.exactX = x, in.exactY = y;
        in.pointerPressed = in.pointerHeld = true;
        Step(in);
        in.pointerPressed = in.pointerHeld = false;
        in.pointerReleased = true;
        Step(in);
        return true;
    }

    // The second frame starts from a fresh input, so the key is released and no longer held.
    void Key(host::Key key) {
        engine::InputState in = Input();
        const int k = static_cast<int>(key);
        in.pressed[k] = in.held[k] = true;
        Step(in);
        in = Input();
        in.released[k] = true;
        Step(in);
    }

    // Gives nothing when no GameManager is in the world or its field holds no string, which
    // callers must tell apart from a real position.
    std::optional<std::string> NowPosition() {
        host::Json v = Field("GameManager", "nowPosition");
        return v.is_string() ? std::optional<std::string>(v.get<std::string>()) : std::nullopt;
    }

    void Capture(const std::string& area, const std::string& view) {
        if (taken_.count(view)) return;
        // Marked before the pixels are read, so a view whose picture fails is reported once and
        // not tried again. Explore reads the same set to skip views.
        taken_.insert(view);
        int w = 0, h = 0;
        const std::vector<std::uint32_t> px = host_->ReadPixels(w, h);
        if (w != kWidth || h != kHeight) {
            failures_.push_back(view + ": the picture could not be read");
            return;
        }
        for (const std::string& o : host_->sceneRenderer().Overflows()) {
            std::string line = view;
            line += ": ";
            line += o;
            failures_.push_back(std::move(line));
        }
        // Failures() is a running total, so only an increase is reported, at the view where it
        // first shows: with 2 stored and 3 now, this view gets one line and 3 is stored.
        if (host_->sceneRenderer().Images().Failures() > imageFailures_) {
            imageFailures_ = host_->sceneRenderer().Images().Failures();
            failures_.push_back(view + ": a picture could not be loaded (see the log above)");
        }
        Shot s{area, view, {}, {}};
        const int tw = w / kThumb, th = h / kThumb;
        s.thumb.resize(static_cast<std::size_t>(tw) * static_cast<std::size_t>(th));
        // Each thumbnail pixel is the mean of a 4 x 4 block, which makes 480 x 270 pixels.
        for (int ty = 0; ty < th; ++ty)
            for (int tx = 0; tx < tw; ++tx)
                s.thumb[static_cast<std::size_t>(ty) * static_cast<std::size_t>(tw) +
                        static_cast<std::size_t>(tx)] = Mean(px, w, tx * kThumb, ty * kThumb, kThumb, kThumb);
        // Cells are 60 x 60 pixels; the last column starts at 31 * 1920 / 32 = 1860 and ends at
        // the picture's edge. The mask drops the alpha, as golden files hold six hex digits a
        // cell.
        for (int gy = 0; gy < kGridY; ++gy)
            for (int gx = 0; gx < kGridX; ++gx)
                s.grid.push_back(Mean(px, w, gx * w / kGridX, gy * h / kGridY, w / kGridX, h / kGridY) &
                                 0xFFFFFFu);
        shots_.push_back(std::move(s));
        std::fprintf(stderr, "  %s / %s\n", area.c_str(), view.c_str());
    }

    // Opens every view whose zoom component takes a click now, takes its picture, explores the
    // views opened from it, and leaves it by Escape.
    void Explore(const std::string& area, int depth) {
        const std::optional<std::string> here = NowPosition();
        // The list is made once, before any click. Frames run while it is worked through, so each
        // entry is tested again with Target just before its click.
        for (const auto& [object, view] : Openers()) {
            if (taken_.count(view) || !Target(object.get())) continue;
            if (!Click(object.get())) continue;
            Wait(1.2f);
            const std::optional<std::string> now = NowPosition();
            // A click that leaves the position as it was opened no view; it is passed over without
            // a failure.
            if (!now || now == here) continue;
            // Filed under the position the game reports, not the one the component names.
            Capture(area, *now);
            // With the first call at depth 0, views are followed at most five levels deep. The
            // taken views also keep it from going round in circles.
            if (depth < 4) Explore(area, depth + 1);
            // One Escape may not be enough, so up to three are sent, each with a second to take
            // effect, stopping as soon as the starting position is back.
            for (int tries = 0; tries < 3 && NowPosition() != here; ++tries) {
                Key(host::Key::Escape);
                Wait(1.0f);
            }
            // The remaining openers belong to the starting view, so trying them from elsewhere
            // would give misleading results. A calling Explore still sends its own Escapes.
            if (NowPosition() != here) {
                failures_.push_back(*now + ": Escape did not lead back");
                return;
            }
        }
    }

    std::vector<Shot>& shots() { return shots_; }
    engine::desktop::DesktopHost& host() { return *host_; }

private:
    engine::InputState Input() const {
        engine::InputState in;
        in.pointer = pointer_;
        return in;
    }
    void Step(const engine::InputState& in) { host_->world().Step(kDt, in); }

    // The block must lie inside the picture, as nothing here checks it. Each channel is summed in
    // 64 bits and divided rounding down, and the alpha is set to opaque, which the contact sheets
    // need when thumbnails are blended onto them.
    static std::uint32_t Mean(const std::vector<std::uint32_t>& px, int w, int x0, int y0, int cw, int ch) {
        std::uint64_t r = 0, g = 0, b = 0;
        for (int y = y0; y < y0 + ch; ++y)
            for (int x = x0; x < x0 + cw; ++x) {
                const std::uint32_t p = px[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                                           static_cast<std::size_t>(x)];
                r += (p >> 16) & 0xFF, g += (p >> 8) & 0xFF, b += p & 0xFF;
            }
        const std::uint64_t n = static_cast<std::uint64_t>(cw) * static_cast<std::uint64_t>(ch);
        return 0xFF000000u | static_cast<std::uint32_t>((r / n) << 16 | (g / n) << 8 | (b / n));
    }

    // Looks a field up by class and field name through the registered field tables, so this tool
    // needs no game headers. The result is null when nothing matches, and the last match wins if
    // several components do.
    host::Json Field(const std::string& type, const char* field) {
        host::Json out;
        host_->world().ForEachObject([&](host::Object& o) {
            for (auto& c : o.Components())
                if (c && c->Info() && c->Info()->name == type && c->Info()->record)
                    if (const host::FieldInfo* f = c->Info()->record->FindField(field))
                        out = f->dump(c.get());
        });
        return out;
    }

    // Pairs each object with the position its CameraZoom component leads to, leaving out empty
    // ones. It holds ObjectRefs rather than raw pointers because frames run between collecting and
    // clicking.
    std::vector<std::pair<host::ObjectRef, std::string>> Openers() {
        std::vector<std::pair<host::ObjectRef, std::string>> out;
        host_->world().ForEachObject([&](host::Object& o) {
            for (auto& c : o.Components()) {
                if (!c || !c->Info() || c->Info()->name != "CameraZoom" || !c->Info()->record) continue;
                const host::FieldInfo* f = c->Info()->record->FindField("changePosition");
                const host::Json v = f ? f->dump(c.get()) : host::Json();
                if (v.is_string() && !v.get<std::string>().empty())
                    out.push_back({o.Ref(), v.get<std::string>()});
            }
        });
        return out;
    }

    int language_;
    std::vector<std::string>& failures_;
    std::unique_ptr<engine::desktop::DesktopHost> host_;
    // Near a corner of the screen until the first click moves it.
    host::Vec2 pointer_{1, 1};
    std::set<std::string> taken_;
    std::vector<Shot> shots_;
    std::size_t imageFailures_ = 0;
};

// A failed start or a play button without a click ends the tour early, and the pictures the tour
// still holds are processed as usual. A missing options icon is only noted, since the new game
// does not depend on it.
void TakeAll(Tour& tour, std::vector<std::string>& failures) {
    // First run: the language screen.
    if (!tour.Start(true)) return failures.push_back("the game could not start");
    tour.Wait(4.0f);  // past the screen's fade-in
    tour.Capture("title", "Language Screen");
    const std::vector<Shot> first = std::move(tour.shots());
    // Later runs: the title menu in the language, the options and their confirmations.
    if (!tour.Start(false)) return failures.push_back("the game could not start");
    tour.shots() = first;
    tour.Wait(4.0f);
    tour.Capture("title", "Title Menu");
    const char* opt = "Main Camera/Options";
    if (tour.Click("Main Camera/Options Icon")) {
        tour.Wait(0.8f);
        tour.Capture("title", "Options");
        // A click that finds no target here adds no failure by itself; a golden run notices it
        // later, when the recorded view was not reached.
        if (tour.Click(std::string(opt) + "/Quit")) {
            tour.Wait(0.8f);
            tour.Capture("title", "Options Quit Confirmation");
            // Answering No closes the question so that the options' other buttons can be clicked
            // next.
            tour.Click(std::string(opt) + "/Exit Sure/No");
            tour.Wait(0.8f);
        }
        if (tour.Click(std::string(opt) + "/Reset")) {
            tour.Wait(0.8f);
            tour.Capture("title", "Options Reset Confirmation");
            tour.Click(std::string(opt) + "/Reset Sure/No");
            tour.Wait(0.8f);
        }
        tour.Click(std::string(opt) + "/Close");
        tour.Wait(0.8f);
    } else {
        failures.push_back("the options icon takes no click on the title menu");
    }
    // A new game: the intro carries the camera into the main hall.
    if (!tour.Click("Title/Menu/Play")) return failures.push_back("the play button takes no click");
    // About 2,280 frames.
    tour.Wait(38.0f);
    while (tour.Click("Main Camera/Scroll Left")) tour.Wait(1.2f);
    // The loop above has scrolled left until the button took no more clicks, so the stops run from
    // the left end to the right. Scroll Right refusing a click ends the loop; 12 is only an upper
    // bound.
    for (int stop = 0; stop < 12; ++stop) {
        host::Object* cam = tour.host().world().MainCamera();
        // The rounded camera x names the stop, so 1919.7 gives "Main Hall at 1920" and a small
        // float remainder does not change the name of the golden file.
        const int x = cam ? static_cast<int>(std::lround(cam->Position().x)) : 0;
        tour.Capture("main_hall", "Main Hall at " + std::to_string(x));
        tour.Explore("main_hall", 0);
        if (!tour.Click("Main Camera/Scroll Right")) break;
        tour.Wait(1.2f);
    }
}

// Writes what ReadGrid reads back: a heading that starts with #, then 18 lines of 32 colours.
std::string GridText(const Shot& s) {
    std::ostringstream out;
    out << "# " << s.view << ": " << kGridX << " x " << kGridY << " averaged colours, rows from the top\n";
    // Six digits and the terminator take seven bytes; the mask in Capture keeps a colour from
    // needing more digits.
    char cell[8];
    for (int y = 0; y < kGridY; ++y) {
        for (int x = 0; x < kGridX; ++x) {
            std::snprintf(cell, sizeof cell, "%06x",
                          s.grid[static_cast<std::size_t>(y) * static_cast<std::size_t>(kGridX) +
                                 static_cast<std::size_t>(x)]);
            out << (x ? " " : "") << cell;
        }
        out << "\n";
    }
    return out.str();
}

// A file that cannot be opened gives an empty grid, which the caller sees as a wrong size. Text
// that is no hex number makes stoul throw, and main then ends the run with 2.
std::vector<std::uint32_t> ReadGrid(const fs::path& file) {
    std::vector<std::uint32_t> grid;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream cells(line);
        std::string c;
        while (cells >> c) grid.push_back(static_cast<std::uint32_t>(std::stoul(c, nullptr, 16)));
    }
    return grid;
}

void CompareGolden(const std::vector<Shot>& shots, const fs::path& dir, bool record,
                   std::vector<std::string>& failures) {
    std::set<std::string> seen;
    if (record) {
        // Empties this language's folder first, so files of views no longer reached do not stay
        // behind. The other language has its own folder and is untouched.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    for (const Shot& s : shots) {
        const fs::path file = dir / (Slug(s.view) + ".txt");
        // Noted before the comparison, so a picture that differs is not also reported as not
        // reached.
        seen.insert(file.filename().string());
        if (record) {
            std::ofstream(file) << GridText(s);
            continue;
        }
        const std::vector<std::uint32_t> want = ReadGrid(file);
        if (want.size() != s.grid.size()) {
            failures.push_back(s.view + ": no golden picture " + file.string() +
                               " (record with tools/contact-sheet.sh --record)");
            continue;
        }
        int differing = 0, largest = 0, at = 0;
        for (std::size_t i = 0; i < want.size(); ++i) {
            int d = 0;
            // A cell's difference is that of its worst channel: 102030 against 104a30 differs by
            // 0x4a - 0x20 = 42 in green, which is above the tolerance.
            for (int shift : {0, 8, 16})
                d = std::max(d, std::abs(static_cast<int>((want[i] >> shift) & 0xFF) -
                                         static_cast<int>((s.grid[i] >> shift) & 0xFF)));
            if (d > kCellTolerance) ++differing;
            // Keeps the first cell with the largest difference. Its index turns into a place in
            // the message: 70 is column 70 % 32 = 6, row 70 / 32 = 2.
            if (d > largest) largest = d, at = static_cast<int>(i);
        }
        if (differing > 0)
            failures.push_back(s.view + ": " + std::to_string(differing) + " of " +
                               std::to_string(want.size()) + " cells differ from " + file.string() +
                               " by more than " + std::to_string(kCellTolerance) +
                               " (most: " + std::to_string(largest) + " at column " +
                               std::to_string(at % kGridX) + ", row " + std::to_string(at / kGridX) + ")");
    }
    // The opposite check, for golden files that no picture of this run matched. After recording,
    // the folder holds only what was just written.
    if (!record && fs::is_directory(dir))
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().extension() == ".txt" && !seen.count(e.path().filename().string()))
                failures.push_back(e.path().filename().string() +
                                   ": a view with a golden picture was not reached");
}

void WriteSheets(const std::vector<Shot>& shots, const fs::path& out, const std::string& language) {
    // A sheet is 4 * (480 + 24) + 24 = 2040 pixels wide. Five pictures take (5 + 3) / 4 = 2 rows,
    // so it is 2 * (270 + 40 + 24) + 24 = 692 high.
    const int tw = kWidth / kThumb, th = kHeight / kThumb, gap = 24, caption = 40, columns = 4;
    // Without a font the sheets are still written, only without names.
    TTF_Font* font = TTF_OpenFont(engine::desktop::FindFontFile().c_str(), 22);
    std::map<std::string, std::vector<const Shot*>> areas;
    // Holds pointers into `shots`, which must not change while the sheets are drawn.
    for (const Shot& s : shots) areas[s.area].push_back(&s);
    for (const auto& [area, list] : areas) {
        fs::create_directories(out);
        const int rows = (static_cast<int>(list.size()) + columns - 1) / columns;
        SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(
            0, columns * (tw + gap) + gap, rows * (th + caption + gap) + gap, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 40, 38, 36));
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Shot& s = *list[i];
            // This surface borrows the thumbnail's pixels, and freeing it leaves them alone. SDL
            // wants a non-const pointer, but the blit only reads them.
            SDL_Surface* thumb = SDL_CreateRGBSurfaceWithFormatFrom(
                const_cast<std::uint32_t*>(s.thumb.data()), tw, th, 32, tw * 4, SDL_PIXELFORMAT_ARGB8888);
            // Picture 5 lands in column 1, row 1, at x = 24 + 504 = 528 and y = 24 + 334 = 358.
            SDL_Rect at{gap + static_cast<int>(i % columns) * (tw + gap),
                        gap + static_cast<int>(i / columns) * (th + caption + gap), tw, th};
            SDL_BlitSurface(thumb, nullptr, sheet, &at);
            SDL_FreeSurface(thumb);
            if (font) {
                if (SDL_Surface* t =
                        TTF_RenderUTF8_Blended(font, s.view.c_str(), SDL_Color{230, 220, 200, 255})) {
                    SDL_Rect c{at.x, at.y + th + 6, t->w, t->h};
                    SDL_BlitSurface(t, nullptr, sheet, &c);
                    SDL_FreeSurface(t);
                }
            }
        }
        std::string file = area;
        file += "-";
        file += language;
        file += ".png";
        IMG_SavePNG(sheet, (out / file).c_str());
        SDL_FreeSurface(sheet);
    }
    if (font) TTF_CloseFont(font);
}

// 2 marks a wrong command line, apart from the 1 of a run with failures.
int Usage() {
    std::fprintf(stderr, "usage: ossivane-shots [--language N] [--out DIR] [--golden DIR [--record]]\n");
    return 2;
}

}  // namespace

int Run(int argc, char** argv) {
    int language = 0;
    std::string out, golden;
    bool record = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--language" && i + 1 < argc) {
            language = std::atoi(argv[++i]);
        } else if (a == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (a == "--golden" && i + 1 < argc) {
            golden = argv[++i];
        } else if (a == "--record") {
            record = true;
        } else {
            return Usage();
        }
    }
    // --record needs a golden folder to write to.
    if (language < 0 || language > 1 || (record && golden.empty())) return Usage();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::vector<std::string> failures;
    std::vector<Shot> shots;
    {
        // The block keeps the tour's host alive while WriteSheets runs, which opens a font without
        // setting up SDL_ttf itself. The pictures are copied out because they are needed after the
        // tour is gone.
        Tour tour(language, failures);
        TakeAll(tour, failures);
        shots = tour.shots();
        if (!out.empty()) WriteSheets(shots, out, kLanguages[language]);
    }
    if (!golden.empty()) CompareGolden(shots, fs::path(golden) / kLanguages[language], record, failures);
    std::fprintf(stderr, "%zu pictures in %s\n", shots.size(), kLanguages[language]);
    // Failures are gathered through the whole run and listed together, so one run shows them all.
    for (const std::string& f : failures) std::fprintf(stderr, "FAIL %s\n", f.c_str());
    return failures.empty() ? 0 : 1;
}

// An exception, such as a folder that cannot be made or an unreadable golden file, ends with 2 so
// that it is not taken for a picture that differs.
int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ossivane-shots: %s\n", e.what());
        return 2;
    }
}
