/*
 * Turns image names into SDL textures and keeps them in a two-level cache, area then picture,
 * stamped with the frame they were last asked for. A lookup picks the picture set from the drawing
 * scale and loads on a miss; a sweep at the end of each drawn frame frees what has gone stale. A
 * picture is either one PNG or a grid of tile PNGs, and both come out as a list of textures with
 * their fractions of the whole. A failed load is cached as an empty list. The same file lookup
 * serves a check that lists image sprites without a picture.
 */
#include "engine/desktop/Images.h"

#include <SDL_image.h>

#include <filesystem>

#include "engine/Art.h"

namespace engine::desktop {

namespace {

// The error_code overload answers false when the lookup fails instead of throwing, so an
// unreachable path counts as no file.
bool IsFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

std::string TileFile(const std::string& base, int column, int row) {
    return base + ".tile-" + std::to_string(column) + "-" + std::to_string(row) + ".png";
}

}  // namespace

ImageCache::ImageCache(SDL_Renderer* renderer, std::string artDir)
    : renderer_(renderer), artDir_(std::move(artDir)) {}

ImageCache::~ImageCache() {
    Clear();
}

// Destroys textures through the renderer, so the cache must be cleared or destroyed while the
// renderer still exists. The record of logged failures stays, so reloading a bad picture does not
// log it again.
void ImageCache::Clear() {
    for (auto& [name, area] : areas_)
        for (auto& [key, picture] : area.pictures) Free(picture);
    areas_.clear();
}

// Keeps bytes_ in step with the live textures. Zeroing the picture's own count makes a second call
// on it harmless to the total.
void ImageCache::Free(Picture& picture) {
    for (PictureTile& t : picture.tiles)
        if (t.texture) SDL_DestroyTexture(t.texture);
    picture.tiles.clear();
    bytes_ -= picture.bytes;
    picture.bytes = 0;
}

// Works in three steps: decode the files to surfaces, derive the grid from their sizes, then
// upload each surface. It is all or nothing: one bad tile discards the whole picture. A single PNG
// takes precedence over tiles and is treated as a grid of one.
ImageCache::Picture ImageCache::Load(const std::string& image, std::string_view set) {
    Picture picture;
    const std::string base = PictureBase(artDir_, set, image);
    struct Loaded {
        SDL_Surface* surface;
        int column, row;
    };
    std::vector<Loaded> surfaces;
    std::string failure;
    if (IsFile(base + ".png")) {
        if (SDL_Surface* s = IMG_Load((base + ".png").c_str()))
            surfaces.push_back({s, 0, 0});
        else
            failure = base + ".png: " + IMG_GetError();
    } else {
        // The grid size is found by probing: a row ends at the first absent column, and the rows
        // end at the first one without a column 0.
        for (int row = 0; failure.empty() && IsFile(TileFile(base, 0, row)); ++row)
            for (int column = 0; IsFile(TileFile(base, column, row)); ++column) {
                SDL_Surface* s = IMG_Load(TileFile(base, column, row).c_str());
                if (!s) {
                    failure = TileFile(base, column, row) + ": " + IMG_GetError();
                    break;
                }
                surfaces.push_back({s, column, row});
            }
        if (surfaces.empty() && failure.empty()) failure = "no picture at " + base + ".png";
    }
    // Tile edges from the tiles' own sizes: columns of row 0 and rows of column 0.
    std::map<int, int> left, top;
    int width = 0, height = 0;
    for (const Loaded& l : surfaces) {
        if (l.row == 0) left[l.column] = 0;
        if (l.column == 0) top[l.row] = 0;
    }
    // Running sums give each column its left edge. Tiles 2048 and 1792 wide in row 0 start at 0
    // and 2048, the width becomes 3840, and the second tile gets u0 = 2048 / 3840, about 0.53.
    for (auto& [column, x] : left) {
        x = width;
        for (const Loaded& l : surfaces)
            if (l.row == 0 && l.column == column) width += l.surface->w;
    }
    for (auto& [row, y] : top) {
        y = height;
        for (const Loaded& l : surfaces)
            if (l.column == 0 && l.row == row) height += l.surface->h;
    }
    for (const Loaded& l : surfaces) {
        // A tile whose column is not in row 0 has no known edge and is left out.
        if (failure.empty() && left.count(l.column) && top.count(l.row) && width > 0 && height > 0) {
            PictureTile t;
            t.texture = SDL_CreateTextureFromSurface(renderer_, l.surface);
            if (!t.texture) {
                failure = base + ": " + SDL_GetError();
            } else {
                SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
                const float fw = static_cast<float>(width), fh = static_cast<float>(height);
                t.u0 = static_cast<float>(left[l.column]) / fw;
                t.u1 = static_cast<float>(left[l.column] + l.surface->w) / fw;
                t.v0 = static_cast<float>(top[l.row]) / fh;
                t.v1 = static_cast<float>(top[l.row] + l.surface->h) / fh;
                picture.tiles.push_back(t);
                // Four bytes per pixel, whatever the depth of the file.
                picture.bytes +=
                    static_cast<std::size_t>(l.surface->w) * static_cast<std::size_t>(l.surface->h) * 4;
            }
        }
        // Runs for every surface, including those skipped after a failure, so none leaks.
        SDL_FreeSurface(l.surface);
    }
    if (!failure.empty()) {
        for (PictureTile& t : picture.tiles) SDL_DestroyTexture(t.texture);
        picture.tiles.clear();
        picture.bytes = 0;
        const std::string key = std::string(set) + ":" + image;
        // The key includes the set, so the same image can be logged once for each set.
        if (!reported_[key]) {
            reported_[key] = true;
            SDL_Log("The picture of %s could not be loaded: %s", image.c_str(), failure.c_str());
        }
    }
    bytes_ += picture.bytes;
    return picture;
}

// The returned reference points into the cache and holds until EndFrame or Clear drops the
// picture. Both the area and the picture are stamped, so an area is at least as recent as anything
// in it.
const std::vector<PictureTile>& ImageCache::Get(const std::string& image, float pixelsPerUnit,
                                                std::uint64_t frame) {
    const std::string_view set = pixelsPerUnit >= kHighSetFrom ? kPictureSetHigh : kPictureSetLow;
    Area& area = areas_[ImageArea(image)];
    area.lastUsed = frame;
    std::string key(set);
    key += ':';
    key += image;
    auto it = area.pictures.find(key);
    if (it == area.pictures.end()) it = area.pictures.emplace(std::move(key), Load(image, set)).first;
    it->second.lastUsed = frame;
    return it->second.tiles;
}

// Expects a frame number no lower than those given to Get, because the unsigned subtraction would
// wrap. A picture last used in frame 100 survives frame 160 and is freed in frame 161.
void ImageCache::EndFrame(std::uint64_t frame) {
    for (auto a = areas_.begin(); a != areas_.end();) {
        Area& area = a->second;
        const bool left = frame - area.lastUsed > kLeaveFrames;
        for (auto p = area.pictures.begin(); p != area.pictures.end();) {
            if (left || frame - p->second.lastUsed > kLeaveFrames) {
                Free(p->second);
                p = area.pictures.erase(p);
            } else {
                ++p;
            }
        }
        a = left ? areas_.erase(a) : std::next(a);
    }
}

std::vector<std::string> MissingPictures(World& world, const std::string& artDir) {
    std::vector<std::string> missing;
    world.ForEachObject([&](host::Object& o) {
        const host::Sprite* sprite = o.GetSprite();
        if (!sprite || sprite->look.shape != host::Look::Shape::Image) return;
        const std::string base = PictureBase(artDir, kPictureSetLow, sprite->look.image);
        // Tile 0-0 alone stands for a tiled picture, since Load starts its probing there.
        if (IsFile(base + ".png") || IsFile(TileFile(base, 0, 0))) return;
        missing.push_back(o.Path() + ": sprite.image: " + sprite->look.image + " has no picture at " + base +
                          ".png");
    });
    return missing;
}

}  // namespace engine::desktop
