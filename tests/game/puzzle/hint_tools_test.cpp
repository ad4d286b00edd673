// The hint windows: buying tips with a video or with coins, the gift's reward,
// and how a hint is paid: free tips first, then coins, then the purchase window.

#include "game/puzzle/BuyToolsWnd.h"
#include "game/puzzle/TipToolsWnd.h"

#include "engine/kv/MemoryStore.h"
#include "engine/text/FontTextRasterizer.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/GLoader.h"
#include "engine/ui/GTextField.h"
#include "game/core/MessageResults.h"
#include "game/progress/GameParams.h"
#include "game/ui/IWindow.h"
#include "game/ui/WindowMgr.h"

#include "game/progress/support/RewardRun.h"
#include "game/ui/support/ScreenShot.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using rewardrun::RewardRun;

struct HintRun : RewardRun {
    // The save comes in by reference and must outlive the run, so each test declares it first.
    // Only the picture tests pass a rasterizer.
    explicit HintRun(engine::KeyValueStore& save, engine::TextRasterizer* text = nullptr,
                     const std::string& language = "English")
        : RewardRun(save, text, language)
    {
        log->Watch<MessageId::OpenFreeCoinWnd>();
        log->Watch<MessageId::TipsChanged>();
        log->Watch<MessageId::PlaySound>();
        // The true result tells the window its request was taken. The recorded message keeps the
        // callback that FinishVideo calls.
        log->Watch<MessageId::ShowRewardedVideo>([](CallbackMessage&) -> IntResult* { return IntResult::True(); });
    }

    void GiveCoins(int coins) { MessageSender::Send<MessageId::AddCoins>(coins); }
    // SetTips takes a change, not a total, so the current count is subtracted: going from 3 to 1
    // passes -2.
    void SetFreeTips(int tips) { GameParams::SetTips(tips - GameParams::free_tip()); }
    // Answers the rewarded video the window asked for.
    void FinishVideo(bool watched) { log->Of(MessageId::ShowRewardedVideo).back().callback(watched); }

    static std::string ShownText(BaseWnd& window)
    {
        auto* panel = window.FindChildAs<engine::GComponent>("_TipShowPanel");
        auto* text = panel ? panel->GetChildAs<engine::GTextField>("title") : nullptr;
        return text ? text->Text() : "<none>";
    }
};

TEST(BuyToolsWnd, OpensWithTheOffersAndThePrice)
{
    engine::MemoryStore save;
    HintRun run(save);
    BuyToolsWnd window;
    window.Open();
    auto desc = [&](const char* button) {
        return window.FindChildAs<engine::GComponent>(button)->GetChildAs<engine::GTextField>("_Desc")->Text();
    };
    EXPECT_EQ(desc("_LookAdsBtn"), "Free");
    EXPECT_EQ(desc("_ClaimBtn"), "100");
    EXPECT_EQ(window.FindChildAs<engine::GTextField>("_DescLab")->Text(), "Shows you one piece that can be moved!");
    EXPECT_EQ(window.FindChildAs<engine::GTextField>("title")->Text(), "Hint");
}

// One row holds the balance before the tap and what must be true after it.
struct Purchase {
    int coins;
    int coinsAfter;
    int tipsGained;
    int freeCoinWindows;
};

class BuyWithCoins : public ::testing::TestWithParam<Purchase> {};

TEST_P(BuyWithCoins, SpendsAHundredForTwoTipsOrSendsThePlayerForFreeCoins)
{
    const Purchase purchase = GetParam();
    engine::MemoryStore save;
    HintRun run(save);
    run.GiveCoins(purchase.coins);
    // The starting number of tips is read rather than assumed, so the check is on the gain alone.
    const int tips = GameParams::free_tip();
    BuyToolsWnd window;
    window.Open();
    run.Tap(*window.FindChild("_ClaimBtn"));

    EXPECT_EQ(run.Coins(), purchase.coinsAfter);
    EXPECT_EQ(GameParams::free_tip(), tips + purchase.tipsGained);
    EXPECT_EQ(run.log->Count(MessageId::OpenFreeCoinWnd), purchase.freeCoinWindows);
    EXPECT_EQ(run.log->Count(MessageId::TipsChanged), purchase.tipsGained > 0 ? 1 : 0);
    EXPECT_EQ(HintRun::ShownText(window), purchase.tipsGained > 0 ? "+2" : "");
    // The window stays open whether the purchase went through or not.
    EXPECT_TRUE(window.IsOpen());
}

// The rows sit around the price of 100: 99 is one short, keeps its coins and opens the free-coin
// window, 100 is spent to zero, and 230 leaves 130 because one tap buys once.
INSTANTIATE_TEST_SUITE_P(ByBalance, BuyWithCoins,
                         ::testing::Values(Purchase { 99, 99, 0, 1 }, Purchase { 100, 0, 2, 0 },
                                           Purchase { 230, 130, 2, 0 }));

TEST(BuyToolsWnd, AWatchedVideoGivesOneTipAndAnUnfinishedOneNothing)
{
    engine::MemoryStore save;
    HintRun run(save);
    const int tips = GameParams::free_tip();
    BuyToolsWnd window;
    window.Open();

    run.Tap(*window.FindChild("_LookAdsBtn"));
    run.FinishVideo(false);
    EXPECT_EQ(GameParams::free_tip(), tips);
    // Sounds are compared by name instead of counted, since other sounds may be played; only the
    // gain sound is ruled out.
    for (const auto& sound : run.log->Of(MessageId::PlaySound))
        EXPECT_NE(sound.text, BuyToolsWnd::GainSound);

    // The second tap makes a new request, and FinishVideo answers that one, not the video already
    // refused.
    run.Tap(*window.FindChild("_LookAdsBtn"));
    run.FinishVideo(true);
    EXPECT_EQ(GameParams::free_tip(), tips + 1);
    EXPECT_EQ(HintRun::ShownText(window), "+1");
    EXPECT_EQ(run.log->Of(MessageId::PlaySound).back().text, BuyToolsWnd::GainSound);
    EXPECT_EQ(run.Coins(), 0);
}

TEST(HintTips, AreUsedFreeThenWithCoinsThenThePurchaseWindowGivesMore)
{
    engine::MemoryStore save;
    HintRun run(save);
    run.SetFreeTips(1);
    run.GiveCoins(120);
    // A hint costs 50 coins here, so 120 coins pay for two, and the free tip makes three.
    EXPECT_EQ(GameParams::_TipNum(), 3);

    GameParams::UseTip(1); // the free one
    EXPECT_EQ(GameParams::free_tip(), 0);
    EXPECT_EQ(run.Coins(), 120);
    GameParams::UseTip(1); // paid with coins
    // Two paid hints take 120 down to 20, which is less than one hint costs, so the count drops to
    // zero.
    GameParams::UseTip(1);
    EXPECT_EQ(run.Coins(), 20);
    EXPECT_EQ(GameParams::_TipNum(), 0);

    // With neither left the play window opens the purchase window; a video refills.
    BuyToolsWnd window;
    window.Open();
    // The 20 coins left cannot meet the price of 100, so this tap opens the free-coin window
    // instead of buying.
    run.Tap(*window.FindChild("_ClaimBtn"));
    EXPECT_EQ(run.log->Count(MessageId::OpenFreeCoinWnd), 1);
    // The free-coin window came up over it; the player closes it first.
    IWindow* freeCoins = WindowMgr::Current()->Windows().back();
    // Confirms that the topmost window is the expected one before its close button is looked up.
    ASSERT_EQ(freeCoins->_WndName(), "FreeCoinWnd");
    run.Run(400);
    run.Tap(*freeCoins->GetContent()->FindDescendant("_CloseBtn"));
    run.Run(600);
    // The purchase window can take the next tap only once the other window is gone from above it.
    ASSERT_FALSE(freeCoins->IsOpen());
    run.Tap(*window.FindChild("_LookAdsBtn"));
    run.FinishVideo(true);
    EXPECT_EQ(GameParams::_TipNum(), 1);
}

TEST(TipToolsWnd, ACoinGiftAddsTheCoinsWithTheCoinPackAndCloses)
{
    engine::MemoryStore save;
    HintRun run(save);
    // With no free tips the hint count depends on coins alone: 40 coins pay for none, and the 70
    // after the gift pay for one.
    run.SetFreeTips(0);
    run.GiveCoins(40);
    EXPECT_EQ(GameParams::_TipNum(), 0);
    TipToolsWnd window;
    window.Open();
    // Drops the messages from the setup, so the single TipsChanged counted below belongs to the
    // gift.
    run.log->Clear();
    // Kind 0 is the coin gift: the 30 goes to the coins and the window shows the coin icon.
    window.Grant(0, 30);

    EXPECT_EQ(run.Coins(), 70);
    EXPECT_EQ(GameParams::_TipNum(), 1); // the hint count follows the coins
    EXPECT_EQ(run.log->Count(MessageId::TipsChanged), 1);
    EXPECT_EQ(HintRun::ShownText(window), "+30");
    auto* panel = window.FindChildAs<engine::GComponent>("_TipShowPanel");
    EXPECT_EQ(panel->GetChildAs<engine::GLoader>("icon")->URL(), TipToolsWnd::CoinIconUrl);
    EXPECT_TRUE(window.IsOpen());
    // Nothing is tapped here; the window closes by itself within 2.5 s of the gift.
    run.Run(2500);
    EXPECT_FALSE(window.IsOpen());
}

TEST(TipToolsWnd, ATipGiftAddsAFreeTipWithTheBulb)
{
    engine::MemoryStore save;
    HintRun run(save);
    // The gift is measured from the count found here, and the second one must bring it to two
    // more.
    const int tips = GameParams::free_tip();
    TipToolsWnd window;
    window.Open();
    window.Grant(TipToolsWnd::KindTips, 1);
    EXPECT_EQ(GameParams::free_tip(), tips + 1);
    EXPECT_EQ(run.Coins(), 0);
    EXPECT_EQ(HintRun::ShownText(window), "+1");
    auto* panel = window.FindChildAs<engine::GComponent>("_TipShowPanel");
    EXPECT_EQ(panel->GetChildAs<engine::GLoader>("icon")->URL(), TipToolsWnd::TipIconUrl);
    // Opened again for the next gift, it grants again.
    run.Run(2500);
    // The first showing has had time to close by itself, so the same object is reopened and must
    // pay out a second time.
    window.Open();
    window.Grant(TipToolsWnd::KindTips, 1);
    EXPECT_EQ(GameParams::free_tip(), tips + 2);
}

// --- Pictures for people to look at

using Language = uirun::ShotLanguage;

class HintPictures : public ::testing::TestWithParam<Language> {};

TEST_P(HintPictures, TheHintWindowsAreDrawn)
{
    engine::FontTextRasterizer text;
    engine::MemoryStore save;
    // The language name selects the game's texts, while the code goes to the text drawing and into
    // the picture's file name.
    HintRun run(save, &text, GetParam().name);
    run.root->Context().SetTextLanguage(GetParam().code);
    {
        // The scope removes the purchase window before the gift window is opened and drawn.
        BuyToolsWnd window;
        window.Open();
        run.Run(500);
        uirun::ShootScreen(*run.root, std::string("buy_tools_") + GetParam().code,
                           { { 120, 890, { 110, 191, 74, 255 }, 24, "free-for-a-video button" },
                             { 600, 895, { 242, 186, 62, 255 }, 24, "buy-with-diamonds button" } });
    }
    TipToolsWnd gift;
    gift.Open();
    gift.Grant(0, 30);
    // The picture is taken 0.7 s after the gift, while the window is still up; it closes itself
    // later.
    run.Run(700);
    uirun::ShootScreen(*run.root, std::string("tip_tools_") + GetParam().code,
                       { { 330, 640, { 161, 114, 226, 255 }, 24, "reward bag" },
                         { 360, 800, { 250, 235, 208, 255 }, 24, "panel" } });
}

// Test names may hold only letters, digits and underscores, so "zh-CHS" is shortened to "zh" to
// lose its hyphen.
INSTANTIATE_TEST_SUITE_P(Languages, HintPictures,
                         ::testing::Values(Language { "English", "en" }, Language { "ChineseSimplified", "zh-CHS" }),
                         [](const auto& info) { return std::string(info.param.code[0] == 'z' ? "zh" : "en"); });

} // namespace
