// Every label of the shipped scene that shows a display text fits its box in every language, measured
// with the game's font as the renderer draws it at 1920 x 1080: at the size it has on screen, wrapped
// at its box's width.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/GameManager.h"
#include "core/LanguageText.h"
#include "engine/desktop/Render.h"
#include "engine/headless/Headless.h"

namespace {

constexpr float kPixelsPerUnit = 0.5f;  // 1080 pixels for the 2160 units of a screen

TEST(MenuTextFit, EveryLanguageTextFitsItsBoxInEveryLanguage) {
    const std::string font = engine::desktop::FindFontFile();
    if (font.empty()) GTEST_SKIP() << "no font with Hangul on this machine";
    ASSERT_EQ(SDL_Init(0), 0);
    ASSERT_EQ(TTF_Init(), 0);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(target, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr);
    {
        engine::desktop::SceneRenderer measure(renderer, font, "");
        engine::HeadlessHost host;
        ASSERT_TRUE(host.Load(OSSIVANE_SOURCE_DIR "/content/scene/game.json").ok);
        host.world().echoLog = false;
        const game::GameManager* gm = game::GameManager::instance;
        ASSERT_NE(gm, nullptr);
        ASSERT_EQ(gm->textArr.size(), 2u);
        int labels = 0;
        host.world().ForEachObject([&](host::Object& o) {
            const auto* words = o.Get<game::LanguageText>();
            const host::TextLabel* label = o.GetText();
            if (!words || !label) return;
            ++labels;
            const float* m = o.WorldMatrix();
            const float scale = std::hypot(m[3], m[4]);  // as the renderer reads it
            const float unitsToPixels = kPixelsPerUnit * scale;
            const int pixelSize = static_cast<int>(std::lround(label->fontSize * unitsToPixels));
            const float rasterScale = static_cast<float>(pixelSize) / label->fontSize;
            const int wrap = std::max(1, static_cast<int>(label->box.x * rasterScale));
            const int height = static_cast<int>(std::ceil(label->box.y * rasterScale));
            for (std::size_t l = 0; l < gm->textArr.size(); ++l) {
                const auto& texts = gm->textArr[l].text;
                ASSERT_LT(static_cast<std::size_t>(words->textNumber), texts.size()) << o.Path();
                const std::string& text = texts[static_cast<std::size_t>(words->textNumber)];
                EXPECT_FALSE(text.empty()) << o.Path() << " in language " << l;
                const SDL_Point size = measure.TextSize(text, pixelSize, wrap);
                EXPECT_LE(size.x, wrap) << o.Path() << " in language " << l << ": \"" << text << "\"";
                EXPECT_LE(size.y, height) << o.Path() << " in language " << l << ": \"" << text << "\" takes "
                                          << size.y << " px of " << height;
            }
        });
        // The language screen, the title, the options icon, the options with both questions and
        // the chapter clear's button.
        EXPECT_GE(labels, 36);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    TTF_Quit();
}

}  // namespace
