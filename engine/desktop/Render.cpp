/*
 * Draws one frame of a world through SDL: it sets up the camera view, collects the active objects'
 * sprites, sliders and texts, sorts them into painter's order and draws each as coloured or
 * textured triangles. Shapes are described in an object's local units with y up, go through its
 * world matrix and the view, and end as output pixels with y down. The view and the frame counter
 * are set first, because projection, text size and cache stamps depend on them. Text textures and
 * pictures are cached across frames and trimmed after drawing.
 */
#include "engine/desktop/Render.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>

#include "host/Host.h"

namespace engine::desktop {

namespace {

constexpr int kEllipseSegments = 64;
// DrawText clamps to this limit as well as Font, so the scale it computes matches the font that is
// really opened. Larger text is stretched from a raster of this size.
constexpr int kMaxFontPixels = 400;
constexpr std::uint64_t kTextCacheFrames = 120;  // unused text textures are dropped after this

// Clamps before scaling, so an out-of-range colour saturates instead of wrapping in eight bits.
// 0.5 gives 127.5, which rounds to 128.
Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(host::Color c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

host::Color Times(host::Color a, host::Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Twice the signed area of the triangle o, a, b: positive for a counter-clockwise turn with y up,
// zero when the points lie on one line.
float Cross(host::Vec2 o, host::Vec2 a, host::Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Ear clipping of a simple polygon in either winding; a fan if clipping gets stuck.
std::vector<int> Triangulate(const std::vector<host::Vec2>& pts) {
    // Each group of three entries is a triangle of indices into pts, so the caller can apply them
    // to the same points after projection.
    std::vector<int> out;
    const int n = static_cast<int>(pts.size());
    if (n < 3) return out;
    // The shoelace sum is twice the signed area, and only its sign is used. Multiplying each cross
    // product by it makes the tests below read the same for both windings.
    float area = 0;
    for (int i = 0, j = n - 1; i < n; j = i++)
        area += pts[static_cast<std::size_t>(j)].x * pts[static_cast<std::size_t>(i)].y -
                pts[static_cast<std::size_t>(i)].x * pts[static_cast<std::size_t>(j)].y;
    const float sign = area >= 0 ? 1.0f : -1.0f;
    std::vector<int> left(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) left[static_cast<std::size_t>(i)] = i;
    auto P = [&](int k) { return pts[static_cast<std::size_t>(k)]; };
    int guard = 0;
    // Each pass cuts off one corner or leaves the loop. For the square (0,0), (2,0), (2,2), (0,2)
    // the first pass cuts triangle 3, 0, 1, and corners 1, 2, 3 remain for the last step.
    while (left.size() > 3 && guard < n * n) {
        ++guard;
        bool clipped = false;
        const std::size_t m = left.size();
        for (std::size_t i = 0; i < m; ++i) {
            int a = left[(i + m - 1) % m], b = left[i], c = left[(i + 1) % m];
            // A reflex or straight corner cannot be an ear.
            if (Cross(P(a), P(b), P(c)) * sign <= 0) continue;
            bool inside = false;
            for (int k : left) {
                if (k == a || k == b || k == c) continue;
                // The comparisons are strict, so a corner lying exactly on the edge of the
                // candidate does not block it.
                if (Cross(P(a), P(b), P(k)) * sign > 0 && Cross(P(b), P(c), P(k)) * sign > 0 &&
                    Cross(P(c), P(a), P(k)) * sign > 0) {
                    inside = true;
                    break;
                }
            }
            if (inside) continue;
            out.insert(out.end(), {a, b, c});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;
    }
    // After normal clipping this emits the one triangle left. If no ear was found it fans whatever
    // remains from its first corner.
    for (std::size_t i = 1; i + 1 < left.size(); ++i) out.insert(out.end(), {left[0], left[i], left[i + 1]});
    return out;
}

// Gives the shape as a closed loop in local units around the object's origin, without repeating
// the first point. A polygon uses its own points and ignores size; a shape without a case of its
// own becomes a rectangle of that size.
std::vector<host::Vec2> Outline(const host::Look& look) {
    const float hx = look.size.x / 2, hy = look.size.y / 2;
    switch (look.shape) {
        case host::Look::Shape::Polygon:
            return look.points;
        case host::Look::Shape::Ellipse: {
            std::vector<host::Vec2> pts;
            for (int i = 0; i < kEllipseSegments; ++i) {
                const double a = 2 * std::numbers::pi * i / kEllipseSegments;
                pts.push_back({hx * static_cast<float>(std::cos(a)), hy * static_cast<float>(std::sin(a))});
            }
            return pts;
        }
        case host::Look::Shape::None:
            return {};
        default:
            return {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
    }
}

// Even-odd rule: counts the edges crossed by a ray from p towards larger x. An empty list gives
// false, as the loop body never runs.
bool Contains(const std::vector<host::Vec2>& pts, host::Vec2 p) {
    bool inside = false;
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const auto& a = pts[i];
        const auto& b = pts[j];
        // The first test passes only when the edge's ends lie on different sides of p.y, so b.y -
        // a.y cannot be zero in the division. Treating an end at exactly p.y as below keeps a
        // shared corner from counting twice.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

}  // namespace

// Converts fractions measured from the bottom left into an SDL rectangle measured from the top
// left. Edges are rounded rather than sizes, so neighbours meet without a gap: in 1001 pixels, two
// halves become 0 to 501 and 501 to 1001. With y = 0 and h = 0.5 in 1080 rows, the result starts
// at row 540.
SDL_Rect ViewportPixels(host::Rect vp, int width, int height) {
    const double w = width, h = height;
    const int left = static_cast<int>(std::lround(vp.x * w));
    const int right = static_cast<int>(std::lround((vp.x + vp.w) * w));
    const int bottom = static_cast<int>(std::lround(vp.y * h));
    const int top = static_cast<int>(std::lround((vp.y + vp.h) * h));
    return {left, height - top, right - left, top - bottom};
}

// A non-empty environment value wins and is not checked for existence, so a wrong path shows up
// only when Font fails to open it. An empty result means no font was found, and the renderer then
// skips texts.
std::string FindFontFile() {
    if (const char* env = std::getenv("OSSIVANE_FONT"); env && *env) return env;
    for (const char* path : {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                             "/usr/share/fonts/opentype/noto/NotoSansCJKkr-Regular.otf",
                             "/usr/share/fonts/truetype/noto/NotoSansCJK-Regular.ttc"}) {
        std::error_code ec;
        if (std::filesystem::exists(path, ec)) return path;
    }
    return {};
}

// u and v run from 0 to 1 across the viewport, with the camera at 0.5, 0.5. Points outside the
// view give values beyond that range and are cut by the clip rectangle. The height is worked out
// from the bottom and flipped at the end, so v = 1 lands on viewport.y.
SDL_FPoint SceneRenderer::View::Project(float x, float y) const {
    const float u = (x - camX) / viewW + 0.5f, v = (y - camY) / viewH + 0.5f;
    const float sx = static_cast<float>(viewport.x) + u * static_cast<float>(viewport.w);
    const float fromBottom =
        static_cast<float>(outputHeight - viewport.y - viewport.h) + v * static_cast<float>(viewport.h);
    return {sx, static_cast<float>(outputHeight) - fromBottom};
}

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, std::string fontFile, std::string artDir)
    : renderer_(renderer), fontFile_(std::move(fontFile)), images_(renderer, std::move(artDir)) {
    // Without a font file, Font returns null from the start and logs nothing.
    fontFailed_ = fontFile_.empty();
}

// Textures and fonts are released through SDL and SDL_ttf, so both the renderer and the font
// library must still be up at this point.
SceneRenderer::~SceneRenderer() {
    ClearCaches();
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
}

// Drops only what is tied to the renderer. Open fonts stay, so texts can be rasterised again
// without reopening the file.
void SceneRenderer::ClearCaches() {
    for (auto& [key, t] : texts_) SDL_DestroyTexture(t.texture);
    texts_.clear();
    images_.Clear();
}

// Opens each pixel size once and keeps it. Null means texts cannot be drawn, and callers have to
// cope with it.
TTF_Font* SceneRenderer::Font(int pixelSize) {
    if (fontFailed_) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, kMaxFontPixels);
    if (auto it = fonts_.find(pixelSize); it != fonts_.end()) return it->second;
    // A negative index means the faces have not been probed yet, so the search runs once. It ends
    // at the first index that does not open, which leaves face 0 for a file with a single face.
    if (fontIndex_ < 0) {
        // A collection holds one face per region; all cover Latin and Hangul. Prefer the Korean one.
        fontIndex_ = 0;
        for (long i = 0; i < 10; ++i) {
            TTF_Font* probe = TTF_OpenFontIndex(fontFile_.c_str(), 12, i);
            if (!probe) break;
            const char* family = TTF_FontFaceFamilyName(probe);
            const bool korean = family && std::string(family).find("KR") != std::string::npos;
            TTF_CloseFont(probe);
            if (korean) {
                fontIndex_ = static_cast<int>(i);
                break;
            }
        }
    }
    TTF_Font* font = TTF_OpenFontIndex(fontFile_.c_str(), pixelSize, fontIndex_);
    if (!font) {
        SDL_Log("The font %s could not be opened: %s; texts are not drawn.", fontFile_.c_str(),
                TTF_GetError());
        // Remembered for all sizes, so a bad font is logged once and not reopened for each text in
        // each frame.
        fontFailed_ = true;
        return nullptr;
    }
    fonts_[pixelSize] = font;
    return font;
}

// The key holds everything that changes the raster. Colour is not part of it, because the glyphs
// are drawn white and tinted by the vertex colours, so one texture serves a text in many colours.
// The pointer must not be kept past the frame, as Draw drops old entries. A failed raster is not
// cached and is tried again on the next call.
const SceneRenderer::CachedText* SceneRenderer::Text(const std::string& text, int pixelSize, int wrapPixels,
                                                     int align) {
    std::string key = std::to_string(pixelSize) + ":" + std::to_string(wrapPixels) + ":" +
                      std::to_string(align) + ":" + text;
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    TTF_Font* font = Font(pixelSize);
    if (!font) return nullptr;
    // The alignment is state on the font, which texts of the same size share, so it has to be set
    // before each raster. It only matters between the lines of one text.
    TTF_SetFontWrappedAlign(font, align == 0   ? TTF_WRAPPED_ALIGN_LEFT
                                  : align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                               : TTF_WRAPPED_ALIGN_CENTER);
    // A wrap width of 0 makes SDL_ttf break lines only at newlines.
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                          static_cast<Uint32>(std::max(0, wrapPixels)));
    if (!surface) return nullptr;
    CachedText cached;
    cached.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    cached.width = surface->w;
    cached.height = surface->h;
    cached.lastUsed = frame_;
    SDL_FreeSurface(surface);
    if (!cached.texture) return nullptr;
    SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
    return &texts_.emplace(std::move(key), cached).first->second;
}

// Measures by really rasterising, in pixels. Centred alignment is passed so the texture can be
// reused by centred text of the same size and wrap. Gives 0, 0 for an empty text or when there is
// no font.
SDL_Point SceneRenderer::TextSize(const std::string& text, int pixelSize, int wrapPixels) {
    if (text.empty()) return {0, 0};
    const CachedText* t = Text(text, pixelSize, wrapPixels, 1);
    return t ? SDL_Point{t->width, t->height} : SDL_Point{0, 0};
}

// The matrix is stored by columns of three: entries 0 and 1 are where local x goes, 3 and 4 where
// local y goes, and 9 and 10 the position. Uses view_, so it is meaningful only after Draw has set
// that up.
SDL_FPoint SceneRenderer::ToScreen(host::Object& object, float x, float y) {
    // Orthographic: the world point's z only orders drawing.
    const float* m = object.WorldMatrix();
    return view_.Project(m[0] * x + m[3] * y + m[9], m[1] * x + m[4] * y + m[10]);
}

void SceneRenderer::FillTriangles(const std::vector<SDL_FPoint>& points, const std::vector<int>& indices,
                                  host::Color color) {
    if (indices.empty() || color.a <= 0) return;
    const SDL_Color c = ToSdl(color);
    // vertices_ is a scratch buffer shared with StrokePixels and kept between calls to save
    // allocations, so it must be refilled before each use.
    vertices_.clear();
    for (auto p : points) vertices_.push_back({p, c, {0, 0}});
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

// Triangulates the local points, not the projected ones. The projection is affine, so the same
// indices fit the screen points, which are kept in the same order.
void SceneRenderer::FillLocal(host::Object& object, const std::vector<host::Vec2>& polygon,
                              host::Color color) {
    if (polygon.size() < 3 || color.a <= 0) return;
    std::vector<SDL_FPoint> screen;
    screen.reserve(polygon.size());
    for (auto p : polygon) screen.push_back(ToScreen(object, p.x, p.y));
    FillTriangles(screen, Triangulate(polygon), color);
}

// Draws each edge of the closed loop as its own quad. The width is in local units and so scales
// with the object. For an edge from (0,0) to (10,0) and width 2, the ends move to -1 and 11 and
// the quad spans y from -1 to 1.
void SceneRenderer::StrokeLocal(host::Object& object, const std::vector<host::Vec2>& loop, float width,
                                host::Color color) {
    if (loop.size() < 2 || color.a <= 0 || width <= 0) return;
    std::vector<SDL_FPoint> pts;
    std::vector<int> idx;
    const float h = width / 2;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        host::Vec2 a = loop[i], b = loop[(i + 1) % loop.size()];
        const float dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
        // Repeated points give an edge without a direction, and dividing by its length would fail.
        if (len <= 0) continue;
        const float ux = dx / len * h, uy = dy / len * h;    // along the edge, half a width
        a = {a.x - ux, a.y - uy}, b = {b.x + ux, b.y + uy};  // extended so corners close
        const int base = static_cast<int>(pts.size());
        pts.push_back(ToScreen(object, a.x - uy, a.y + ux));
        pts.push_back(ToScreen(object, b.x - uy, b.y + ux));
        pts.push_back(ToScreen(object, b.x + uy, b.y - ux));
        pts.push_back(ToScreen(object, a.x + uy, a.y - ux));
        idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    FillTriangles(pts, idx, color);
}

// The same construction as StrokeLocal, but on points already projected, so the line keeps its
// width in pixels at any zoom.
void SceneRenderer::StrokePixels(const std::vector<SDL_FPoint>& loop, float width, SDL_Color color) {
    std::vector<int> idx;
    vertices_.clear();
    const float h = width / 2;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        SDL_FPoint a = loop[i], b = loop[(i + 1) % loop.size()];
        const float dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
        if (len <= 0) continue;
        const float ux = dx / len * h, uy = dy / len * h;
        a = {a.x - ux, a.y - uy}, b = {b.x + ux, b.y + uy};
        const int base = static_cast<int>(vertices_.size());
        for (SDL_FPoint p : {SDL_FPoint{a.x - uy, a.y + ux}, SDL_FPoint{b.x - uy, b.y + ux},
                             SDL_FPoint{b.x + uy, b.y - ux}, SDL_FPoint{a.x + uy, a.y - ux}})
            vertices_.push_back({p, color, {0, 0}});
        idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    if (!idx.empty())
        SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                           idx.data(), static_cast<int>(idx.size()));
}

// anchorX is the left edge, middle or right edge of the text for align 0, 1 and 2; centreY is the
// vertical middle. Returns the size taken in local units, or zero when nothing is drawn, which
// DrawTextLabel compares with its box.
host::Vec2 SceneRenderer::DrawText(host::Object& object, const std::string& text, float sizeUnits,
                                   host::Color color, float anchorX, float centreY, float wrapUnits,
                                   int align) {
    if (text.empty() || color.a <= 0 || sizeUnits <= 0) return {};
    // Rasterise at the size the text has on screen, so scaled text stays sharp.
    const float* m = object.WorldMatrix();
    // The length of the transformed y axis is the object's vertical scale, whatever its rotation.
    // The floor keeps a flattened object from giving a scale of zero.
    const float scaleY = std::max(1e-3f, std::hypot(m[3], m[4]));
    const float unitsToPixels = view_.pixelsPerUnit * scaleY;
    const int pixelSize =
        std::clamp(static_cast<int>(std::lround(sizeUnits * unitsToPixels)), 1, kMaxFontPixels);
    // Uses the rounded and clamped size, so the text keeps its size in units even when the raster
    // differs. Size 30 at 0.5 pixels per unit gives 15 pixels and a scale of 0.5; a texture 80
    // pixels wide then covers 160 units.
    const float rasterScale = static_cast<float>(pixelSize) / sizeUnits;  // raster pixels per local unit
    // The raster is laid out in local units and then follows the object's transform (a text
    // turning about y narrows like any sprite).
    const int wrap = wrapUnits > 0 ? std::max(1, static_cast<int>(wrapUnits * rasterScale)) : 0;
    const CachedText* t = Text(text, pixelSize, wrap, align);
    if (!t) return {};
    const float w = static_cast<float>(t->width) / rasterScale;
    const float hgt = static_cast<float>(t->height) / rasterScale;
    float left = align == 0 ? anchorX : align == 2 ? anchorX - w : anchorX - w / 2;
    const float top = centreY + hgt / 2, bottom = centreY - hgt / 2;
    const SDL_Color c = ToSdl(color);
    SDL_Vertex v[4] = {{ToScreen(object, left, top), c, {0, 0}},
                       {ToScreen(object, left + w, top), c, {1, 0}},
                       {ToScreen(object, left + w, bottom), c, {1, 1}},
                       {ToScreen(object, left, bottom), c, {0, 1}}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, t->texture, v, 4, idx, 6);
    return {w, hgt};
}

// Tiles are placed by their fractions of the look's size, so the file's resolution does not affect
// the size on screen. A picture that failed to load has no tiles and draws nothing.
void SceneRenderer::DrawImage(host::Object& object, const host::Sprite& sprite) {
    const host::Look& look = sprite.look;
    if (look.image.empty() || sprite.tint.a <= 0 || look.size.x <= 0 || look.size.y <= 0) return;
    const float hx = look.size.x / 2, hy = look.size.y / 2;
    const SDL_FPoint corner[4] = {ToScreen(object, -hx, hy), ToScreen(object, hx, hy),
                                  ToScreen(object, hx, -hy), ToScreen(object, -hx, -hy)};
    // Tests the bounding box of the four projected corners, which also covers rotated pictures.
    // Returning before images_.Get matters: a picture out of view is neither loaded nor stamped,
    // so the cache can let it go.
    float minX = corner[0].x, maxX = minX, minY = corner[0].y, maxY = minY;
    for (const SDL_FPoint& p : corner)
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minY = std::min(minY, p.y),
        maxY = std::max(maxY, p.y);
    const SDL_Rect& vp = view_.viewport;
    if (maxX <= static_cast<float>(vp.x) || minX >= static_cast<float>(vp.x + vp.w) ||
        maxY <= static_cast<float>(vp.y) || minY >= static_cast<float>(vp.y + vp.h))
        return;
    // The picture's own scale on screen decides the set: a zoomed-in drawing takes the finer one.
    const float alongX = std::hypot(corner[1].x - corner[0].x, corner[1].y - corner[0].y) / look.size.x;
    const float alongY = std::hypot(corner[3].x - corner[0].x, corner[3].y - corner[0].y) / look.size.y;
    const std::vector<PictureTile>& tiles = images_.Get(look.image, std::max(alongX, alongY), frame_);
    const SDL_Color c = ToSdl(sprite.tint);
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    for (const PictureTile& t : tiles) {
        // v counts down from the top while local y points up, hence the subtraction from hy. With
        // a width of 1920, a tile starting at u0 = 0.5 begins at x = 0.
        const float x0 = -hx + t.u0 * look.size.x, x1 = -hx + t.u1 * look.size.x;
        const float y0 = hy - t.v0 * look.size.y, y1 = hy - t.v1 * look.size.y;
        SDL_Vertex v[4] = {{ToScreen(object, x0, y0), c, {0, 0}},
                           {ToScreen(object, x1, y0), c, {1, 0}},
                           {ToScreen(object, x1, y1), c, {1, 1}},
                           {ToScreen(object, x0, y1), c, {0, 1}}};
        SDL_RenderGeometry(renderer_, t.texture, v, 4, idx, 6);
    }
}

// Fill first, then outline, then label, so each covers the one before. A look without a shape can
// still carry a label: its outline is empty, and the fill and stroke steps return at once.
void SceneRenderer::DrawSprite(host::Object& object, const host::Sprite& sprite) {
    const host::Look& look = sprite.look;
    if (look.shape == host::Look::Shape::None && look.label.empty()) return;
    if (look.shape == host::Look::Shape::Image) {
        DrawImage(object, sprite);
    } else {
        const std::vector<host::Vec2> shape = Outline(look);
        FillLocal(object, shape, Times(look.fill, sprite.tint));
        StrokeLocal(object, shape, look.outlineWidth, Times(look.outline, sprite.tint));
    }
    // Only the tint's alpha reaches the label, so it fades with the sprite but keeps its own
    // colour.
    if (!look.label.empty())
        DrawText(object, look.label, look.labelSize, Times(look.labelColor, {1, 1, 1, sprite.tint.a}), 0, 0,
                 0, 1);
}

void SceneRenderer::DrawSlider(host::Object& object, const host::Slider& slider) {
    // In the menus' palette (docs/art-direction.md): a dark groove, a brass fill and a brass knob
    // lit from the upper left.
    const float w = slider.size.x, h = slider.size.y;
    const float range = slider.max - slider.min;
    // An empty range puts the knob at the left end instead of dividing by zero. With min 0, max
    // 10, value 2.5 and a width of 200, f is 0.25 and the knob sits at -100 + 50 = -50.
    const float f = range != 0 ? std::clamp((slider.value - slider.min) / range, 0.0f, 1.0f) : 0.0f;
    const float trackH = h * 0.3f, x0 = -w / 2, knobX = x0 + f * w;
    FillLocal(object, {{x0, -trackH / 2}, {-x0, -trackH / 2}, {-x0, trackH / 2}, {x0, trackH / 2}},
              {0.02f, 0.03f, 0.06f, 0.9f});
    FillLocal(object, {{x0, -trackH / 2}, {knobX, -trackH / 2}, {knobX, trackH / 2}, {x0, trackH / 2}},
              {0.78f, 0.61f, 0.24f, 1});
    const auto circle = [&](float cx, float cy, float r) {
        std::vector<host::Vec2> points;
        for (int i = 0; i < 32; ++i) {
            const double a = 2 * std::numbers::pi * i / 32;
            points.push_back(
                {cx + r * static_cast<float>(std::cos(a)), cy + r * static_cast<float>(std::sin(a))});
        }
        return points;
    };
    // The knob's centre travels the full width, so at either end half of the knob reaches past the
    // groove.
    const std::vector<host::Vec2> knob = circle(knobX, 0, h / 2);
    FillLocal(object, knob, {0.85f, 0.68f, 0.33f, 1});
    FillLocal(object, circle(knobX - h * 0.12f, h * 0.12f, h * 0.22f), {1, 0.95f, 0.75f, 0.8f});
    StrokeLocal(object, knob, h * 0.08f, {0.29f, 0.2f, 0.06f, 1});
}

// The box is centred on the object, so left and right alignment anchor at minus and plus half its
// width. The box only sets the wrap: text that does not fit is still drawn in full, and reported.
void SceneRenderer::DrawTextLabel(host::Object& object, const host::TextLabel& text) {
    const int align = text.align == host::TextLabel::Align::Left    ? 0
                      : text.align == host::TextLabel::Align::Right ? 2
                                                                    : 1;
    const float anchor = align == 0 ? -text.box.x / 2 : align == 2 ? text.box.x / 2 : 0;
    const host::Vec2 drawn =
        DrawText(object, text.text, text.fontSize, text.color, anchor, 0, text.box.x, align);
    // A word longer than the box is wider than the wrap; too many lines are taller than the box.
    // Half a unit of slack for the raster's rounding.
    if (drawn.x > text.box.x + 0.5f || drawn.y > text.box.y + 0.5f)
        overflows_.push_back(object.Path() + ": the text \"" + text.text + "\" takes " + host::Num(drawn.x) +
                             " x " + host::Num(drawn.y) + " units, more than its box of " +
                             host::Num(text.box.x) + " x " + host::Num(text.box.y));
}

// Outlines the colliders that would take a click now, by asking the world's own hit test. Runs
// after the items, so the lines lie on top of the picture.
void SceneRenderer::DrawClickableAid(World& world) {
    const SDL_Color colour{255, 230, 0, 255};
    world.ForEachObject([&](host::Object& object) {
        if (!object.ActiveInHierarchy() || object.Destroyed()) return;
        for (const auto& c : object.Colliders()) {
            if (!c.enabled) continue;
            std::vector<host::Vec2> local;
            if (c.kind == host::Collider::Kind::Polygon) {
                local = c.points;
            } else {
                for (int i = 0; i < 48; ++i) {
                    const double a = 2 * std::numbers::pi * i / 48;
                    local.push_back({c.offset.x + c.radius * static_cast<float>(std::cos(a)),
                                     c.offset.y + c.radius * static_cast<float>(std::sin(a))});
                }
            }
            // Fewer than three points enclose no area.
            if (local.size() < 3) continue;
            std::vector<host::Vec2> worldPts;
            float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
            for (auto p : local) {
                const host::Vec3 w = object.TransformPoint({p.x, p.y, 0});
                worldPts.push_back({w.x, w.y});
                minX = std::min(minX, w.x), maxX = std::max(maxX, w.x);
                minY = std::min(minY, w.y), maxY = std::max(maxY, w.y);
            }
            // The area takes a click now if the hit test picks this object at any of a grid of
            // points inside it (so an area wholly covered by a nearer collider is not outlined).
            bool takes = false;
            constexpr int kGrid = 7;
            for (int gy = 0; gy < kGrid && !takes; ++gy)
                for (int gx = 0; gx < kGrid && !takes; ++gx) {
                    // Samples the middle of each grid cell in the world bounding box: a box from 0
                    // to 70 is tested at 5, 15 and so on up to 65. Contains discards samples that
                    // fall in the box but outside the shape, and the search stops at the first
                    // hit.
                    const host::Vec2 p{minX + (maxX - minX) * (static_cast<float>(gx) + 0.5f) / kGrid,
                                       minY + (maxY - minY) * (static_cast<float>(gy) + 0.5f) / kGrid};
                    if (Contains(worldPts, p) && world.HitTest(p) == &object) takes = true;
                }
            if (!takes) continue;
            std::vector<SDL_FPoint> screen;
            screen.reserve(worldPts.size());
            for (auto p : worldPts) screen.push_back(view_.Project(p.x, p.y));
            StrokePixels(screen, 3.0f, colour);
        }
    });
}

void SceneRenderer::Draw(World& world, int outputWidth, int outputHeight, bool clickableAid) {
    // Comes before any drawing, because texts and pictures are stamped with this number and aged
    // against it below.
    ++frame_;
    overflows_.clear();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);

    host::Rect vp;
    view_ = View{};
    if (host::Object* cam = world.MainCamera()) {
        const host::Vec3 p = cam->Position();
        view_.camX = p.x, view_.camY = p.y;
        vp = world.PictureViewport();
        view_.viewH = cam->GetCamera()->viewHeight;
    }
    // The width follows from the height at 16:9, so a view 1080 units high is 1920 wide. Both axes
    // are then scaled to the viewport separately, and shapes keep their proportions only if the
    // viewport has that ratio too.
    view_.viewW = view_.viewH * 16.0f / 9.0f;
    view_.outputHeight = outputHeight;
    view_.viewport = ViewportPixels(vp, outputWidth, outputHeight);
    view_.pixelsPerUnit = view_.viewH > 0 ? static_cast<float>(view_.viewport.h) / view_.viewH : 0;
    // Nothing can be projected into an empty viewport. The output has been cleared to black by
    // now, and the caches are not trimmed in such a frame.
    if (view_.viewport.w <= 0 || view_.viewport.h <= 0) return;
    // Keeps everything drawn from here on inside the camera's picture, leaving the rest of the
    // output black.
    SDL_RenderSetClipRect(renderer_, &view_.viewport);

    struct Item {
        host::Object* object;
        int order;
        float z;
        std::size_t sequence;
        int kind;  // 0 sprite, 1 slider, 2 text: on one object, in this order
    };
    std::vector<Item> items;
    world.ForEachObject([&](host::Object& o) {
        if (!o.ActiveInHierarchy() || o.Destroyed()) return;
        const float z = o.WorldMatrix()[11];
        const host::Sprite* sprite = o.GetSprite();
        if (sprite) items.push_back({&o, sprite->sortingOrder, z, items.size(), 0});
        // A slider has no sorting order of its own here: it takes its sprite's, or 0 without one,
        // and the later sequence number puts it above that sprite.
        if (o.GetSlider()) items.push_back({&o, sprite ? sprite->sortingOrder : 0, z, items.size(), 1});
        if (const host::TextLabel* t = o.GetText(); t && !t->text.empty())
            items.push_back({&o, t->sortingOrder, z, items.size(), 2});
    });
    // Sorting order first, then the farther (larger z) first, then scene order.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;
        return a.sequence < b.sequence;
    });
    for (const Item& item : items) {
        if (item.kind == 0)
            DrawSprite(*item.object, *item.object->GetSprite());
        else if (item.kind == 1)
            DrawSlider(*item.object, *item.object->GetSlider());
        else
            DrawTextLabel(*item.object, *item.object->GetText());
    }
    if (clickableAid) DrawClickableAid(world);
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Has to follow the drawing, so that pictures used in this frame already carry its number and
    // are kept.
    images_.EndFrame(frame_);

    for (auto it = texts_.begin(); it != texts_.end();) {
        // A text last drawn in frame 100 is kept through frame 220 and dropped in frame 221. A
        // text that changes often would otherwise leave a texture behind for each old value.
        if (frame_ - it->second.lastUsed > kTextCacheFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::desktop
