// Image looks against their SVG sources: the findings the content checker adds, and the reading of
// a drawing's world size.
#include "engine/Art.h"

#include <filesystem>
#include <fstream>

#include "engine_fixture.h"

namespace {

using ArtCheck = enginetest::EngineTest;

// Exercises the art code in three ways: a loaded scene checked against drawings on disk, the size
// reader run on small files written to a temporary folder, and the path functions run on plain
// strings. The scene test builds its objects with Sprite and hands this root to CheckImages, so
// the same root appears in the expected message about a lost source. The drawings named as good
// under this root must exist with the sizes the scene gives them.
const std::string kSampleRoot = std::string(OSSIVANE_TEST_DIR) + "/desktop";

// The name and image are pasted into the JSON unescaped, so neither may hold a quote or a
// backslash.
std::string Sprite(const std::string& name, const std::string& image, int w, int h) {
    return R"({"name": ")" + name + R"(", "sprite": {"shape": "image", "image": ")" + image +
           R"(", "size": [)" + std::to_string(w) + ", " + std::to_string(h) + "]}}";
}

TEST_F(ArtCheck, FindsImagePathsWithoutAFittingSource) {
    Load(R"({"format": 1, "objects": [)" + Sprite("Good", "art/sample/tile.svg", 400, 400) + ", " +
         Sprite("Wide", "art/sample/wall.svg", 7680, 2160) + ", " +
         Sprite("Lost", "art/sample/lost.svg", 400, 400) + ", " +
         Sprite("Squashed", "art/sample/tile.svg", 400, 300) + ", " + Sprite("Empty", "", 10, 10) + ", " +
         Sprite("Bitmap", "art/sample/tile.png", 400, 400) + ", " +
         Sprite("Outside", "sample/tile.svg", 400, 400) + ", " +
         Sprite("Climbing", "art/sample/../../images.json.svg", 400, 400) + "]}");
    // The findings come in scene order, and Good and Wide add none. Climbing begins with art/ and
    // ends in .svg, yet its ".." steps still get it refused.
    const std::vector<std::string> expected = {
        "Lost: sprite.image: art/sample/lost.svg has no SVG source (" + kSampleRoot + "/art/sample/lost.svg)",
        "Squashed: sprite.image: art/sample/tile.svg has the viewBox size 400 x 400, but the sprite's size "
        "is 400 x 300",
        "Empty: sprite.image: an image look with no image path",
        "Bitmap: sprite.image: art/sample/tile.png is not an SVG drawing under art/<area>/",
        "Outside: sprite.image: sample/tile.svg is not an SVG drawing under art/<area>/",
        "Climbing: sprite.image: art/sample/../../images.json.svg is not an SVG drawing under art/<area>/",
    };
    EXPECT_EQ(engine::CheckImages(W(), kSampleRoot), expected);
}

TEST(ArtSize, ReadsTheViewBoxElseWidthAndHeight) {
    const auto dir = std::filesystem::temp_directory_path() / "ossivane-art-size-test";
    std::filesystem::create_directories(dir);
    struct Case {
        const char* svg;
        bool ok;
        float w, h;
    };
    // The viewBox wins over the width and height of 1 in the first case. In the second, the origin
    // -10,-10 is skipped and the size is 120 by 80. The data-width case must fail, because that
    // attribute may not pass for width.
    const Case cases[] = {
        {R"(<?xml version="1.0"?><!-- a note --><svg xmlns="http://www.w3.org/2000/svg" width="1" height="1"
              viewBox="0 0 3840 2160.5"><rect/></svg>)",
         true, 3840, 2160.5f},
        {R"(<svg viewBox='-10,-10,  120,80'/>)", true, 120, 80},
        {R"(<svg width="640px" height="480"/>)", true, 640, 480},
        {R"(<svg data-width="5" height="480"/>)", false, 0, 0},
        {R"(<svg viewBox="0 0 0 10"/>)", false, 0, 0},
        {R"(<html/>)", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.svg);
        const std::string file = (dir / "case.svg").string();
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the reader opens the file.
        std::ofstream(file) << c.svg;
        float w = 0, h = 0;
        EXPECT_EQ(engine::ReadSvgSize(file, w, h), c.ok);
        if (c.ok) {
            EXPECT_EQ(w, c.w);
            EXPECT_EQ(h, c.h);
        }
    }
    float w = 0, h = 0;
    EXPECT_FALSE(engine::ReadSvgSize((dir / "absent.svg").string(), w, h));
    std::filesystem::remove_all(dir);
}

TEST(ArtPaths, AreaAndPictureFiles) {
    EXPECT_EQ(engine::ImageArea("art/main_hall/sofa.svg"), "main_hall");
    EXPECT_EQ(engine::ImageArea("art/items/keys/brass.svg"), "items");
    // The area is the first folder below art/, so a picture lying directly in art/ has none.
    EXPECT_EQ(engine::ImageArea("art/loose.svg"), "");
    EXPECT_EQ(engine::ImageArea("sounds/x.svg"), "");
    EXPECT_EQ(engine::PictureBase("/b/art", engine::kPictureSetHigh, "art/ui/arrow.svg"),
              "/b/art/2160p/art/ui/arrow");
}

}  // namespace
