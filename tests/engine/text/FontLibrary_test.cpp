/*
 * Checks how a language name or code is turned into an ordered chain of font faces, and which
 * characters that chain can draw. The mapping itself is static and tested without a library; the
 * other tests each build their own FontLibrary, so a lookup made in one cannot complete a chain
 * for another. The expected family names are those of particular fonts, so the results depend on
 * what is installed on the machine that runs them.
 */
#include "engine/text/FontLibrary.h"

#include "TextSamples.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(FontLibrary, NamesAndCodesOfALanguageChooseTheSameFonts)
{
    for (const LanguageSample& sample : LanguageSamples()) {
        LanguageFonts byName = FontLibrary::FontsForLanguage(sample.language);
        LanguageFonts byCode = FontLibrary::FontsForLanguage(sample.code);
        EXPECT_EQ(byName.code, sample.code);
        EXPECT_EQ(byCode.code, sample.code);
        EXPECT_EQ(byName.families, byCode.families);
        EXPECT_EQ(byName.rightToLeft, sample.code == "ar") << sample.language;
    }
    // An unknown language falls back to English, while zh-Hans, which is no sample's code, is
    // taken as another spelling of zh-CHS.
    EXPECT_EQ(FontLibrary::FontsForLanguage("Klingon").code, "en");
    EXPECT_EQ(FontLibrary::FontsForLanguage("zh-Hans").code, "zh-CHS");
}

TEST(FontLibrary, EachLanguageGetsItsScriptsFontFirst)
{
    FontLibrary library;
    for (const LanguageSample& sample : LanguageSamples()) {
        const std::vector<FontFace>& faces = library.Faces(sample.language);
        ASSERT_FALSE(faces.empty()) << sample.language;
        const std::string& primary = faces.front().family;
        SCOPED_TRACE(sample.language + " -> " + primary);
        // Either of two CJK families will do. find() == 0 matches only the start of the name, so a
        // regional variant of Noto Sans CJK passes too.
        if (sample.code == "zh-CHS" || sample.code == "zh-TW" || sample.code == "ja" || sample.code == "ko")
            EXPECT_TRUE(primary.find("WenQuanYi") == 0 || primary.find("Noto Sans CJK") == 0);
        else if (sample.code == "ar")
            EXPECT_EQ(primary, "Noto Sans Arabic");
        else
            EXPECT_EQ(primary, "Noto Sans");
        // Latin, CJK and Arabic are all somewhere in every chain.
        EXPECT_GE(faces.size(), 3u);
    }
}

TEST(FontLibrary, TheSharedFallbacksAreLookedUpOnlyWhenTheWholeChainIsAskedFor)
{
    FontLibrary library;
    // The bold pass expects a single face again after the regular pass has completed its chain, so
    // the two weights must be completed separately.
    for (bool bold : { false, true }) {
        // A copy, so that it still holds the one-face start after Faces() has completed the chain.
        std::vector<FontFace> first = library.FirstFaces("en", bold);
        ASSERT_EQ(first.size(), 1u);
        EXPECT_EQ(first.front().family, "Noto Sans");
        const std::vector<FontFace>& whole = library.Faces("en", bold);
        ASSERT_GT(whole.size(), first.size());
        EXPECT_EQ(whole.front().Key(), first.front().Key());
        EXPECT_EQ(library.FirstFaces("en", bold).size(), whole.size()); // complete from now on
    }
}

TEST(FontLibrary, SampleSentencesOfAllLanguagesAreCovered)
{
    FontLibrary library;
    for (const LanguageSample& sample : LanguageSamples())
        EXPECT_TRUE(library.Covers(sample.language, sample.text)) << sample.language;
}

TEST(FontLibrary, CoverageFailsForACharacterNoFontHas)
{
    FontLibrary library;
    // The rest is plain Latin, so one character without a glyph is enough to fail the whole text.
    EXPECT_FALSE(library.Covers("en", "private \xF3\xB0\x80\x80 use")); // U+F0000
    EXPECT_TRUE(library.Covers("en", "中文 and العربية in English text"));
}

TEST(FontLibrary, BoldAsksForABoldFileOrEmboldensTheRegularOne)
{
    FontLibrary library;
    const FontFace& latin = library.Faces("en", true).front();
    EXPECT_NE(latin.file.find("Bold"), std::string::npos);
    EXPECT_FALSE(latin.syntheticBold);
    const FontFace& chinese = library.Faces("zh-CHS", true).front();
    // With a Noto Sans CJK face nothing is checked here.
    if (chinese.family.find("WenQuanYi") == 0) {
        EXPECT_TRUE(chinese.syntheticBold); // the CJK font has no bold file
    }
}

} // namespace
} // namespace engine
