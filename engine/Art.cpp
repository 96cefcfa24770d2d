/*
 * Turns the image path a sprite names into picture file names and checks that path against its SVG
 * source. ImageArea and PictureBase only cut and join text, so they answer for paths whose files
 * do not exist. ReadSvgSize reads the start of a drawing. CheckImages joins the two halves: it
 * walks a world's objects, tests the path with ImageArea, then compares the size from ReadSvgSize
 * with the sprite's own.
 */
#include "engine/Art.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "host/Host.h"

namespace engine {

namespace {

constexpr std::string_view kArtFolder = "art/";
constexpr std::string_view kSvgEnding = ".svg";

}  // namespace

std::string ImageArea(std::string_view image) {
    // substr clamps its length, so a path shorter than the prefix compares unequal.
    // "art/cave/door.svg" gives "cave"; "art/door.svg" has no second slash and gives "".
    if (image.substr(0, kArtFolder.size()) != kArtFolder) return {};
    const std::string_view rest = image.substr(kArtFolder.size());
    const std::size_t slash = rest.find('/');
    return slash == std::string_view::npos ? std::string() : std::string(rest.substr(0, slash));
}

// PictureBase("out", "1080p", "art/cave/door.svg") gives "out/1080p/art/cave/door". The image
// keeps its own "art/", and a path without the ending is used whole.
std::string PictureBase(std::string_view artDir, std::string_view set, std::string_view image) {
    std::string_view stem = image;
    if (stem.size() >= kSvgEnding.size() && stem.substr(stem.size() - kSvgEnding.size()) == kSvgEnding)
        stem.remove_suffix(kSvgEnding.size());
    std::string base(artDir);
    base += '/';
    base += set;
    base += '/';
    base += stem;
    return base;
}

std::string DefaultArtDir() {
    // An environment variable that is set but empty counts as unset.
    if (const char* env = std::getenv("OSSIVANE_ART"); env && *env) return env;
#ifdef OSSIVANE_ART_DIR
    return OSSIVANE_ART_DIR;
#else
    return "art";
#endif
}

// On false the outputs may already hold a width or height that is not positive, so use them only
// after true.
bool ReadSvgSize(const std::string& file, float& width, float& height) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    // The root element comes first; its attributes are all that is read.
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A file shorter than the buffer ends the read early; gcount gives the real length and the
    // zero padding goes.
    head.resize(static_cast<std::size_t>(in.gcount()));
    const std::size_t root = head.find("<svg");
    if (root == std::string::npos) return false;
    const std::size_t end = head.find('>', root);
    const std::string tag = head.substr(root, end == std::string::npos ? std::string::npos : end - root);
    // Numbers of the attribute `name` (a space or comma between them); empty without it.
    auto numbers = [&tag](std::string_view name) {
        std::vector<float> out;
        for (std::size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
            // The space before the name keeps "width" from matching inside "stroke-width"; the
            // search then goes on to the next hit.
            const bool startsName = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
            std::size_t q = tag.find_first_not_of(" \t\r\n", at + name.size());
            if (!startsName || q == std::string::npos || tag[q] != '=') continue;
            q = tag.find_first_not_of(" \t\r\n", q + 1);
            if (q == std::string::npos || (tag[q] != '"' && tag[q] != '\'')) continue;
            const std::size_t close = tag.find(tag[q], q + 1);
            if (close == std::string::npos) return out;
            std::string value = tag.substr(q + 1, close - q - 1);
            for (char& c : value)
                if (c == ',') c = ' ';
            const char* p = value.c_str();
            char* next = nullptr;
            // strtof leaves next at p when it finds no number, which ends the loop: "0 0 300 200"
            // gives four values, "100px" gives just 100.
            for (float v = std::strtof(p, &next); next != p; v = std::strtof(p, &next)) {
                out.push_back(v);
                p = next;
            }
            return out;
        }
        return out;
    };
    const std::vector<float> box = numbers("viewBox");
    if (box.size() == 4) {
        // The first two numbers are the origin. A viewBox with four numbers decides alone: with a
        // zero size the result is false, and width and height are not tried.
        width = box[2], height = box[3];
        return width > 0 && height > 0;
    }
    const std::vector<float> w = numbers("width"), h = numbers("height");
    if (w.size() == 1 && h.size() == 1) {
        width = w[0], height = h[0];
        return width > 0 && height > 0;
    }
    return false;
}

std::vector<std::string> CheckImages(World& world, const std::string& sourceRoot) {
    std::vector<std::string> findings;
    // Each return in this callback leaves one object only, so an object adds at most one finding
    // and the walk goes on.
    world.ForEachObject([&](host::Object& o) {
        const host::Sprite* sprite = o.GetSprite();
        if (!sprite || sprite->look.shape != host::Look::Shape::Image) return;
        const std::string& image = sprite->look.image;
        const std::string where = o.Path() + ": sprite.image: ";
        if (image.empty()) {
            findings.push_back(where + "an image look with no image path");
            return;
        }
        const bool svg = image.size() > kSvgEnding.size() &&
                         image.compare(image.size() - kSvgEnding.size(), kSvgEnding.size(), kSvgEnding) == 0;
        // "art/a/../../x.svg" has the area "a" yet leads out of the folder, hence the separate
        // test for "..".
        if (!svg || ImageArea(image).empty() || image.find("..") != std::string::npos) {
            findings.push_back(where + image + " is not an SVG drawing under art/<area>/");
            return;
        }
        const std::string source = sourceRoot + "/" + image;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(source, ec)) {
            findings.push_back(where + image + " has no SVG source (" + source + ")");
            return;
        }
        float w = 0, h = 0;
        if (!ReadSvgSize(source, w, h)) {
            findings.push_back(where + image + " states no size (a viewBox in world units)");
            return;
        }
        const host::Vec2 size = sprite->look.size;
        // Half a unit of difference is allowed: 300.4 against 300 passes, 301 does not.
        if (std::fabs(w - size.x) > 0.5f || std::fabs(h - size.y) > 0.5f)
            findings.push_back(where + image + " has the viewBox size " + host::Num(w) + " x " +
                               host::Num(h) + ", but the sprite's size is " + host::Num(size.x) + " x " +
                               host::Num(size.y));
    });
    return findings;
}

}  // namespace engine
