// Themes as a player meets them, through the test driver: a random frame
// bought with coins at the rising price, announced, and drawn around the next
// board; the frame in use tapped off again; a draw when everything is owned
// refunded; the video button paying only when a video module says so.

#include "e2e/support/PlayBoard.h"
#include "e2e/support/HouseAds.h"
#include "e2e/support/TestDriver.h"

#include "engine/res/Texture.h"
#include "engine/ui/GList.h"
#include "game/config/Theme.h"
#include "game/config/ThemeManager.h"
#include "game/core/MessageResults.h"
#include "game/core/MessageSender.h"
#include "game/progress/GameParams.h"
#include "game/screens/ThemeWnd.h"
#include "game/ui/WindowMgr.h"
#include "support/MessageRecorder.h"
#include "support/PictureChecks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

bool Near(SDL_Color a, SDL_Color b, int tolerance = 30)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// The centre pixel of a frame's top strip as its art has it.
SDL_Color FrameArtColour(int theme)
{
    const Theme* row = ThemeManager::GetSingleData(theme);
    std::unique_ptr<engine::Texture> art =
        row ? engine::Texture::Load(std::string(PUZZLE_GEN_ASSETS_DIR) + "/art/frames/" + row->_Res + "_01.png") : nullptr;
    if (!art)
        return {};
    return picture::PixelAt(*art, art->Width() / 2, art->Height() / 2);
}

class ThemesE2E : public ::testing::Test {
protected:
    ThemesE2E()
    {
        store.SetInt("FirstLogin", 1);
        store.SetInt("_OpenMaxLvKey", 3);
        store.SetInt("VtCoin", 500);
        // No frame owned yet: the first draw costs the base price.
        store.SetString("_KeyThemeKuang", R"({"keys":[],"values":[]})");
        game = std::make_unique<TestDriver>(TestDriver::Options { .store = &store });
    }

    bool Up(const char* window, double seconds = 3.0)
    {
        return game->RunUntil([&] { return game->TopWindow() == window && game->Interactive(); }, seconds);
    }
    void OpenThemes()
    {
        ASSERT_TRUE(game->Tap("MainWnd/_ThemeBtn"));
        ASSERT_TRUE(Up("ThemeWnd"));
    }
    void GoHome()
    {
        ASSERT_TRUE(game->Tap("ThemeWnd/_HomeBtn"));
        ASSERT_TRUE(Up("MainWnd"));
    }
    // Home -> level 3 at normal, its board at rest; then the pixel of the frame strip.
    SDL_Color BoardFramePixel()
    {
        EXPECT_TRUE(game->Tap("MainWnd/_BestLvBtn"));
        EXPECT_TRUE(Up("DiffLevelWnd"));
        EXPECT_TRUE(game->Tap("DiffLevelWnd/_Item1"));
        PlayBoard board(*game);
        EXPECT_TRUE(board.WaitUntilAtRest());
        // The middle of the board's top frame strip, wherever the windows lie
        // (they make room for a banner).
        engine::GObject* strip = game->Find("GameWnd/_BgImg/icon_1");
        EXPECT_NE(strip, nullptr);
        std::unique_ptr<engine::Texture> frame = game->Frame();
        if (!strip || !frame)
            return {};
        const engine::Vec2 middle = TestDriver::CentreOf(*strip);
        return picture::PixelAt(*frame, static_cast<int>(middle.x), static_cast<int>(middle.y));
    }
    void LeaveLevel()
    {
        ASSERT_TRUE(game->Tap("GameWnd/_SetBtn"));
        ASSERT_TRUE(Up("PauseWnd"));
        ASSERT_TRUE(game->Tap("PauseWnd/_HomeBtn"));
        ASSERT_TRUE(Up("MainWnd"));
    }
    static ThemeWnd* Themes()
    {
        for (IWindow* window : WindowMgr::Current()->Windows()) {
            if (auto* themes = dynamic_cast<ThemeWnd*>(window))
                return themes;
        }
        return nullptr;
    }

    engine::MemoryStore store;
    std::unique_ptr<TestDriver> game;
};

TEST_F(ThemesE2E, ARandomFrameBoughtIsAnnouncedAndFramesTheNextBoardUntilTappedOff)
{
    ASSERT_TRUE(Up("MainWnd", 10.0));
    OpenThemes();
    EXPECT_EQ(game->TextOf("ThemeWnd/_RandomBtn"), "200");
    ASSERT_TRUE(game->Tap("ThemeWnd/_RandomBtn"));
    ASSERT_TRUE(Up("TipsWnd"));
    EXPECT_EQ(MessageSender::CoinCount(), 300);
    EXPECT_EQ(game->TextOf("TipsWnd/_DescLab"), "You got a new frame!");
    const int frame = GameParams::GetThemeKuang();
    ASSERT_NE(frame, -1) << "owned and in use as the notice opens";
    ASSERT_TRUE(game->Tap("TipsWnd/_OkBtn"));
    ASSERT_TRUE(Up("ThemeWnd"));
    EXPECT_EQ(game->TextOf("ThemeWnd/_RandomBtn"), "250");
    EXPECT_EQ(GameParams::GetThemeKuang(), frame);

    GoHome();
    const SDL_Color art = FrameArtColour(frame);
    const SDL_Color framed = BoardFramePixel();
    EXPECT_TRUE(Near(framed, art)) << "the board's frame strip shows rgb(" << int(framed.r) << ", " << int(framed.g)
                                   << ", " << int(framed.b) << "), the frame's art rgb(" << int(art.r) << ", "
                                   << int(art.g) << ", " << int(art.b) << ")";
    LeaveLevel();

    // Tapping the frame in use leaves none in use; the next board has no frame.
    OpenThemes();
    engine::GObject* entry = Themes()->List(ThemeWnd::FrameKind)->GetItemObject(frame - 1);
    ASSERT_NE(entry, nullptr);
    game->TapAt(TestDriver::CentreOf(*entry));
    EXPECT_EQ(GameParams::GetThemeKuang(), -1);
    EXPECT_EQ(game->TextOf("ThemeWnd/_RandomBtn"), "250") << "still owned";
    GoHome();
    const SDL_Color bare = BoardFramePixel();
    EXPECT_FALSE(Near(bare, art)) << "no frame drawn any more";
}

TEST_F(ThemesE2E, ADrawWithEverythingOwnedGivesThePriceBackAndAnnouncesNothing)
{
    ASSERT_TRUE(Up("MainWnd", 10.0));
    for (const Theme* frame : ThemeManager::GetDatas(ThemeWnd::FrameKind))
        GameParams::SetThemeKuang(frame->_ID, 1);
    MessageSender::Send<MessageId::AddCoins>(500);
    OpenThemes();
    const std::string price = game->TextOf("ThemeWnd/_RandomBtn");
    EXPECT_EQ(price, std::to_string(8 * ThemeWnd::PriceStep + ThemeWnd::BasePrice));
    game->Watch<MessageId::SpendCoins>();
    ASSERT_TRUE(game->Tap("ThemeWnd/_RandomBtn"));
    game->RunFor(1.0);
    EXPECT_EQ(game->TopWindow(), "ThemeWnd");
    EXPECT_EQ(MessageSender::CoinCount(), 1000);
    EXPECT_EQ(game->SentCount(MessageId::SpendCoins), 1) << "spent, then given back";

    // Too few coins: nothing spent, nothing drawn.
    MessageSender::Send<MessageId::SpendCoins>(950);
    ASSERT_TRUE(game->Tap("ThemeWnd/_BgTab"));
    ASSERT_TRUE(game->Tap("ThemeWnd/_RandomBtn"));
    game->RunFor(1.0);
    EXPECT_EQ(MessageSender::CoinCount(), 50);
    EXPECT_EQ(GameParams::OpenBgNum(), 1);
}

TEST_F(ThemesE2E, TheVideoButtonPaysFiftyOnlyWhenAVideoPaysOut)
{
    ASSERT_TRUE(Up("MainWnd", 10.0));
    OpenThemes();
    ASSERT_TRUE(house_ads::WaitForVideo(*game));
    ASSERT_TRUE(game->Tap("ThemeWnd/_LookAdsBtn"));
    ASSERT_TRUE(house_ads::CloseEarly(*game));
    game->RunFor(3.0);
    EXPECT_EQ(MessageSender::CoinCount(), 500) << "a video closed early paid";

    ASSERT_TRUE(house_ads::WaitForVideo(*game));
    ASSERT_TRUE(game->Tap("ThemeWnd/_LookAdsBtn"));
    ASSERT_TRUE(house_ads::WatchToTheEnd(*game));
    ASSERT_TRUE(game->RunUntil([] { return MessageSender::CoinCount() == 550; }, 5.0));
}

} // namespace
