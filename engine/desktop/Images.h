// The pictures of image looks as SDL textures, loaded per area (the art folder's areas,
// "art/<area>/...") while the camera is in it: an area is entered the first frame one of its
// sprites is in view and left once none has been for kLeaveFrames drawn frames, and leaving frees
// all its textures. Within an area a picture is loaded the first time it is in view (SDL2_image,
// from the set that matches the picture's pixels per world unit) and freed when it has been out of
// view as long, so memory follows what the player has just seen rather than everything the area
// holds (a 3840 x 2160 picture is 33 MB of texture).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/World.h"

namespace engine::desktop {

inline constexpr std::uint64_t kLeaveFrames = 60;
// At and above this many pixels per world unit the 1 px per unit set is drawn.
inline constexpr float kHighSetFrom = 0.75f;

struct PictureTile {
    SDL_Texture* texture = nullptr;
    // The tile's edges as fractions of the whole picture, v from the top.
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

class ImageCache {
public:
    ImageCache(SDL_Renderer* renderer, std::string artDir);
    ~ImageCache();
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

    // The tiles of `image` for a picture drawn at `pixelsPerUnit`, loaded if need be; empty when
    // the picture cannot be loaded (logged once per picture). `frame` counts drawn frames.
    const std::vector<PictureTile>& Get(const std::string& image, float pixelsPerUnit, std::uint64_t frame);
    // Frees what has been out of view for kLeaveFrames, and whole areas left.
    void EndFrame(std::uint64_t frame);
    void Clear();

    bool AreaLoaded(const std::string& area) const { return areas_.count(area) > 0; }
    std::size_t TextureBytes() const { return bytes_; }
    std::size_t Failures() const { return reported_.size(); }  // pictures that could not be loaded
    const std::string& ArtDir() const { return artDir_; }

private:
    struct Picture {
        std::vector<PictureTile> tiles;
        std::size_t bytes = 0;
        std::uint64_t lastUsed = 0;
    };
    struct Area {
        std::map<std::string, Picture> pictures;  // by set and image
        std::uint64_t lastUsed = 0;
    };

    Picture Load(const std::string& image, std::string_view set);
    void Free(Picture& picture);

    SDL_Renderer* renderer_;
    std::string artDir_;
    std::map<std::string, Area> areas_;
    std::map<std::string, bool> reported_;  // pictures whose failure was logged
    std::size_t bytes_ = 0;
};

// One line per image look whose picture is not in the art folder (in the low set, which every
// build renders): "OBJECT PATH: sprite.image: IMAGE has no picture at FILE".
std::vector<std::string> MissingPictures(World& world, const std::string& artDir);

}  // namespace engine::desktop
