// Drawing a World with an SDL renderer: the main camera's view letterboxed into its viewport,
// sprites (looks), text labels, sliders and the Tab aid.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/World.h"
#include "engine/desktop/Images.h"

namespace engine::desktop {

// The camera's normalised viewport (origin bottom left) as a pixel rectangle of a w x h output
// (SDL's origin top left), rounded to whole pixels.
SDL_Rect ViewportPixels(host::Rect viewport, int width, int height);

// The font that covers Latin and Hangul: OSSIVANE_FONT if set, else the first known system path.
std::string FindFontFile();

class SceneRenderer {
public:
    // `artDir`: the folder of the rendered picture sets (engine/Art.h).
    SceneRenderer(SDL_Renderer* renderer, std::string fontFile, std::string artDir);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Clears to black and draws the world; with `clickableAid` also outlines every collider that
    // would take a click now. Changes no game state.
    void Draw(World& world, int outputWidth, int outputHeight, bool clickableAid);
    bool FontLoaded() const { return !fontFile_.empty() && fontFailed_ == false; }
    // Drops cached textures (after the renderer's target changed size or was recreated).
    void ClearCaches();
    const ImageCache& Images() const { return images_; }
    // Text labels of the last picture drawn whose text did not fit its box: "PATH: what".
    const std::vector<std::string>& Overflows() const { return overflows_; }
    // The pixel size of `text` as a label draws it (centred): at `pixelSize`, wrapped at `wrapPixels`
    // (0: only at newlines). {0, 0} without a font or for an empty text.
    SDL_Point TextSize(const std::string& text, int pixelSize, int wrapPixels);

private:
    struct View {
        float camX = 0, camY = 0, viewW = 3840, viewH = 2160;
        SDL_Rect viewport{};
        int outputHeight = 0;
        float pixelsPerUnit = 0.5f;
        SDL_FPoint Project(float x, float y) const;
    };
    struct CachedText {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        std::uint64_t lastUsed = 0;
    };

    void DrawSprite(host::Object& object, const host::Sprite& sprite);
    // The picture over the look's size, centred on the object, in its tint; nothing (and nothing
    // loaded) when it lies wholly outside the viewport.
    void DrawImage(host::Object& object, const host::Sprite& sprite);
    void DrawSlider(host::Object& object, const host::Slider& slider);
    void DrawTextLabel(host::Object& object, const host::TextLabel& text);
    void DrawClickableAid(World& world);
    // Draws `text` in the object's plane: the block's left/centre/right edge (by align) at local x
    // `anchorX`, vertically centred on local y `centreY`; `wrapUnits` 0 breaks only at newlines.
    // Returns the block's size in local units (0 x 0 when nothing was drawn).
    host::Vec2 DrawText(host::Object& object, const std::string& text, float sizeUnits, host::Color color,
                        float anchorX, float centreY, float wrapUnits, int align);
    void FillLocal(host::Object& object, const std::vector<host::Vec2>& polygon, host::Color color);
    void StrokeLocal(host::Object& object, const std::vector<host::Vec2>& loop, float width,
                     host::Color color);
    void FillTriangles(const std::vector<SDL_FPoint>& points, const std::vector<int>& indices,
                       host::Color color);
    void StrokePixels(const std::vector<SDL_FPoint>& loop, float width, SDL_Color color);
    SDL_FPoint ToScreen(host::Object& object, float x, float y);
    TTF_Font* Font(int pixelSize);
    const CachedText* Text(const std::string& text, int pixelSize, int wrapPixels, int align);

    SDL_Renderer* renderer_;
    std::string fontFile_;
    int fontIndex_ = -1;
    bool fontFailed_ = false;
    View view_;
    std::uint64_t frame_ = 0;
    std::map<int, TTF_Font*> fonts_;
    std::map<std::string, CachedText> texts_;
    ImageCache images_;
    std::vector<std::string> overflows_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine::desktop
