// Fonts loaded on a worker pool must be the fonts loaded in place, and the
// library must survive being dropped before the load ends.

#include "engine/core/Log.h"
#include "engine/core/TaskPool.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/FontTextRasterizer.h"

#include "TextSamples.h"
#include "TextTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace engine {
namespace {

std::vector<std::string> Keys(const std::vector<FontFace>& faces)
{
    std::vector<std::string> keys;
    for (const FontFace& face : faces)
        keys.push_back(face.Key() + " " + face.family);
    return keys;
}

TEST(FontLoading, ALoadOnWorkersFindsTheSameFilesAsALoadInPlace)
{
    // A pool of no threads runs the load inside Submit; the others beside the test.
    for (int threads : { 0, 2 }) {
        for (const char* firstLanguage : { "en", "Arabic", "zh-CHS" }) {
            SCOPED_TRACE(std::to_string(threads) + " threads, first language " + firstLanguage);
            TaskPool pool(threads);
            FontLibrary loaded(&pool, firstLanguage);
            FontLibrary inPlace;
            for (const LanguageSample& sample : LanguageSamples()) {
                for (bool bold : { false, true }) {
                    SCOPED_TRACE(sample.code + (bold ? " bold" : ""));
                    // The chain loaded early holds only its start, like one looked up on demand.
                    EXPECT_EQ(Keys(loaded.FirstFaces(sample.code, bold)), Keys(inPlace.FirstFaces(sample.code, bold)));
                    EXPECT_EQ(Keys(loaded.Faces(sample.code, bold)), Keys(inPlace.Faces(sample.code, bold)));
                }
            }
            for (char32_t code : { U'✓', U'中', U'ع', U'\U000F0000' }) {
                std::optional<FontFace> a = loaded.FaceWith(code), b = inPlace.FaceWith(code);
                ASSERT_EQ(a.has_value(), b.has_value());
                if (a) {
                    EXPECT_EQ(a->Key(), b->Key());
                }
            }
        }
    }
}

TEST(FontLoading, TextDrawnAfterALoadOnWorkersIsPixelForPixelTheSame)
{
    const std::vector<TextSpan> mixed { { "Level 12 ", { 30, 30, 30, 255 } }, { "第12关 ", { 220, 0, 0, 255 } },
                                        { "المستوى ✓", { 0, 0, 230, 255 } } };
    struct Case {
        std::string language;
        std::vector<TextSpan> spans;
        bool bold;
        int outline;
    };
    std::vector<Case> cases { { "en", mixed, false, 0 }, { "en", mixed, true, 2 } };
    for (const LanguageSample& sample : LanguageSamples())
        cases.push_back({ sample.language, { { sample.text, { 30, 30, 30, 255 } } }, false, 0 });

    TaskPool pool(2);
    FontTextRasterizer loaded(&pool);
    FontTextRasterizer inPlace;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language + (c.bold ? " bold" : ""));
        TextStyle style;
        style.language = c.language;
        style.fontSize = 36;
        style.bold = c.bold;
        style.outlineSize = c.outline;
        RasterizedText a = loaded.Render(c.spans, style, 500, 0.75f);
        RasterizedText b = inPlace.Render(c.spans, style, 500, 0.75f);
        ExpectSameRendering(a, b);
    }
}

TEST(FontLoading, TheLibraryOrThePoolMayGoWhileTheLoadRuns)
{
    {
        // Dropped at once: the task finishes on its own and frees what it loaded.
        TaskPool pool(2);
        for (int i = 0; i < 4; ++i) {
            FontLibrary dropped(&pool);
            FontTextRasterizer droppedText(&pool, "ja");
        }
    }
    {
        // The session's order: the pool is joined first, the library used after.
        auto pool = std::make_unique<TaskPool>(2);
        FontTextRasterizer text(pool.get());
        pool.reset();
        TextStyle style;
        RasterizedText drawn = text.Render({ { "Play", { 0, 0, 0, 255 } } }, style, 0, 1.0f);
        ASSERT_NE(drawn.texture, nullptr);
        EXPECT_GT(InkBounds(*drawn.texture, AnyInk).w, 10.0f);
    }
}

// fontconfig with a configuration that names no font folder: nothing is
// installed, and the warning comes on the thread that asks, when it asks.
TEST(FontLoading, WhatTheLoadFoundIsLoggedWhenTheResultIsTaken)
{
    const std::string config = (TextOutputDir() / "no-fonts.conf").string();
    std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
    const char* previous = std::getenv("FONTCONFIG_FILE");
    std::string saved = previous ? previous : "";
    setenv("FONTCONFIG_FILE", config.c_str(), 1);

    LogCapture log;
    TaskPool pool(1);
    FontLibrary library(&pool);
    pool.Submit([] {}).Wait(); // one worker: the load has run before this
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(library.FirstFaces("en").empty());
    EXPECT_TRUE(log.Contains("font: none of the fonts for en is installed; using nothing"));

    if (previous)
        setenv("FONTCONFIG_FILE", saved.c_str(), 1);
    else
        unsetenv("FONTCONFIG_FILE");
}

} // namespace
} // namespace engine
