// The game's own leaderboard, achievements and name windows against game
// services run in-process: what they ask for, their loading, offline and
// empty states, renaming, and pictures of them in English, Chinese, Arabic
// and German (written to the test output for people to look at).

#include "game/social/support/SocialRun.h"

#include "engine/text/FontTextRasterizer.h"
#include "engine/ui/Controller.h"
#include "engine/ui/GButton.h"
#include "engine/ui/GList.h"
#include "engine/ui/GTextInput.h"
#include "game/config/LanguageMgr.h"
#include "game/screens/support/TextsFit.h"
#include "game/social/AchievementsWnd.h"
#include "game/social/LeaderboardWnd.h"
#include "game/social/PlayerNameWnd.h"
#include "game/ui/support/ScreenShot.h"
#include "support/PictureChecks.h"

#include <gtest/gtest.h>

namespace {

using socialrun::SocialRun;
using socialrun::TestServices;


std::string TextOf(engine::GObject* object)
{
    if (auto* field = dynamic_cast<engine::GTextField*>(object))
        return field->Text();
    if (auto* button = dynamic_cast<engine::GButton*>(object))
        return button->Title();
    return "<none>";
}

// A board of twelve with the player tenth, signed in, the leaderboard open and loaded.
class LeaderboardWindow : public ::testing::Test {
protected:
    explicit LeaderboardWindow(engine::TextRasterizer* text = nullptr) : run(services, text) {}

    void SetUp() override
    {
        const char* names[] = {"Mia", "Noah", "Lea", "Ben", "Emma", "Jonas", "Hannah", "Elias", "Sofia", "Paul", "Ida"};
        // The first nine scores fall by 4 from 60 to 28, the last two are 3 and 2. The 22 reported
        // below therefore lands between 28 and 3, which makes the player tenth of twelve.
        for (int i = 0; i < 11; ++i)
            services.AddPlayer(names[i], i < 9 ? 60 - i * 4 : 12 - i);
        run.Start();
        ASSERT_TRUE(run.SignIn());
        MessageSender::Send<MessageId::ReportScore>(std::string_view(socialrun::kLevelsBoard), std::int64_t{22});
        // The score travels through the outbox, so the board is opened only once the outbox is
        // empty; opened sooner, its page could come back without the player's row.
        ASSERT_TRUE(run.RunUntil([&] { return run.Sdk().Outbox().Empty(); }));
        MessageSender::Send<MessageId::OpenLeaderboardUI>();
        // Window() is tested first because there may be no leaderboard window yet when the first
        // frames run.
        ASSERT_TRUE(run.RunUntil([&] { return Window() && Window()->GetState() == LeaderboardWnd::State::Shown; }));
        run.Run(600); // the open transition
    }

    LeaderboardWnd* Window() { return run.Sdk().Leaderboard(); }
    // Row `index` of the list, scrolled into view (only the rows in view exist).
    engine::GComponent* Row(int index)
    {
        auto* list = Window()->FindChildAs<engine::GList>("_List");
        list->ScrollToView(index);
        engine::GObject* item = list->GetItemObject(index);
        // Null when the list has no object for that index, so tests assert on the row before
        // reading its children.
        return item ? item->AsComponent() : nullptr;
    }
    engine::GObject* Child(const char* name) { return Window()->FindChild(name); }
    void TapChild(const char* name)
    {
        run.Tap(*Child(name));
        // An answer lands in the frame after its request, so three frames are enough for a tap
        // that loads a page to reach its final state.
        run.Step(3);
    }

    // Declared before run, whose endpoint holds a handler that points back to this object. Members
    // are destroyed in reverse order, so run is gone before the services it calls.
    TestServices services;
    SocialRun run;
};

TEST_F(LeaderboardWindow, ShowsTheTopRowsWithMedalsAndThePlayersOwnRowHighlighted)
{
    auto* list = Window()->FindChildAs<engine::GList>("_List");
    ASSERT_NE(list, nullptr);
    // The eleven players added in SetUp and the signed-in player.
    EXPECT_EQ(list->NumItems(), 12);
    engine::GComponent* first = Row(0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->GetChild("medal")->Visible());
    EXPECT_FALSE(first->GetChild("rank")->Visible()) << "a medal instead of the rank";
    EXPECT_EQ(TextOf(first->GetChild("name")), "Mia");
    EXPECT_EQ(TextOf(first->GetChild("score")), "Level 60");
    engine::GComponent* own = Row(9);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->GetController("me")->SelectedIndex(), 1);
    EXPECT_EQ(TextOf(own->GetChild("rank")), "10");
    // The neighbour just above, with 28, must stay on page 0, or a highlight given to every row
    // would pass the check before it.
    EXPECT_EQ(Row(8)->GetController("me")->SelectedIndex(), 0);
    engine::GComponent* me = Window()->FindChildAs<engine::GComponent>("_MeRow");
    EXPECT_EQ(TextOf(me->GetChild("rank")), "10");
    EXPECT_EQ(TextOf(me->GetChild("score")), "Level 22");
    EXPECT_FALSE(Child("_StateLab")->Visible());
}

// Each tap is checked against the latest request the services saw. The span and the start are kept
// apart: choosing one must leave the other as it was.
TEST_F(LeaderboardWindow, TheTabsAndTheModeAskForTheirSpanAndStart)
{
    TapChild("_DailyTab");
    EXPECT_NE(services.Seen().back().find("start=top&span=daily"), std::string::npos) << services.Seen().back();
    TapChild("_AroundBtn");
    EXPECT_NE(services.Seen().back().find("start=player&span=daily"), std::string::npos) << services.Seen().back();
    TapChild("_WeeklyTab");
    // The start is still the player, chosen two taps earlier, although only the span was tapped
    // this time.
    EXPECT_NE(services.Seen().back().find("start=player&span=weekly"), std::string::npos) << services.Seen().back();
    EXPECT_TRUE(Window()->FindChildAs<engine::GButton>("_WeeklyTab")->Selected());
    EXPECT_FALSE(Window()->FindChildAs<engine::GButton>("_DailyTab")->Selected());
    EXPECT_TRUE(Window()->FindChildAs<engine::GButton>("_AroundBtn")->Selected());
    EXPECT_EQ(Window()->GetState(), LeaderboardWnd::State::Shown);
}

TEST_F(LeaderboardWindow, WithoutAnAnswerItIsOfflineAndRetryLoadsAgain)
{
    // From here the handler returns status 0 and records nothing, so Seen() would not show the
    // request this tap makes.
    services.SetDown(true);
    TapChild("_DailyTab");
    EXPECT_EQ(Window()->GetState(), LeaderboardWnd::State::Offline);
    EXPECT_TRUE(Child("_StateLab")->Visible());
    EXPECT_EQ(TextOf(Child("_StateLab")), "The leaderboard can't be reached right now.");
    EXPECT_FALSE(Child("_List")->Visible());
    EXPECT_TRUE(Child("_RetryBtn")->Visible());

    services.SetDown(false);
    // Tapped without TapChild, whose three frames would let the page arrive and skip the Loading
    // state checked next.
    run.Tap(*Child("_RetryBtn"));
    EXPECT_EQ(Window()->GetState(), LeaderboardWnd::State::Loading) << "until the page comes";
    EXPECT_EQ(TextOf(Child("_StateLab")), "Loading…");
    run.Step(3);
    EXPECT_EQ(Window()->GetState(), LeaderboardWnd::State::Shown);
}

TEST_F(LeaderboardWindow, ANewDayHasNobodyOnItsBoardYet)
{
    // Moves the services' clock by 86400 seconds, one full day, so the scores reported in SetUp
    // belong to the day before and the daily board is empty for the player too.
    services.clock.Advance(24 * 3600);
    TapChild("_DailyTab");
    EXPECT_EQ(Window()->GetState(), LeaderboardWnd::State::Empty);
    EXPECT_EQ(TextOf(Child("_StateLab")), "No scores yet.");
    EXPECT_EQ(TextOf(Window()->FindChildAs<engine::GComponent>("_MeRow")->GetChild("rank")), LeaderboardWnd::NoRank);
}

TEST_F(LeaderboardWindow, ThePlayerTypesANameTheLeaderboardShowsThen)
{
    TapChild("_NameBtn");
    PlayerNameWnd* names = Window()->NameWindow();
    ASSERT_TRUE(names && names->IsOpen());
    auto* input = names->FindChildAs<engine::GTextInput>("_NameInput");
    ASSERT_NE(input, nullptr);
    EXPECT_TRUE(input->Focused()) << "it has the keyboard from the start";
    EXPECT_EQ(input->Value(), run.Sdk().GetUserName());

    input->SetValue("");
    // Only spaces, so Enter must be refused with a hint and leave the window open. The field keeps
    // them, and the next text is typed after them.
    run.root->TypeText("   ");
    run.root->PressTextKey(engine::GRoot::TextKey::Enter);
    EXPECT_EQ(TextOf(names->FindChild("_HintLab")), "Please type a name.");
    EXPECT_TRUE(names->IsOpen());

    run.root->TypeText("Zoë 名前");
    run.root->PressTextKey(engine::GRoot::TextKey::Enter);
    ASSERT_TRUE(run.RunUntil([&] { return !names->IsOpen(); }));
    EXPECT_EQ(run.Sdk().GetUserName(), "Zoë 名前") << "the spaces before it are not part of it";
    ASSERT_TRUE(run.RunUntil([&] { return Window()->GetState() == LeaderboardWnd::State::Shown; }));
    // Renaming leaves the score of 22 alone, so the player is still at index 9.
    engine::GComponent* own = Row(9);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(TextOf(own->GetChild("name")), "Zoë 名前");
    // The count covers the whole run, so this also shows that the blank name was turned down
    // without a request.
    EXPECT_EQ(services.Count("PUT /v1/me"), 1);
}

TEST_F(LeaderboardWindow, ANameThatCannotBeChangedNowKeepsTheWindowOpenAndSaysSo)
{
    TapChild("_NameBtn");
    PlayerNameWnd* names = Window()->NameWindow();
    // Cut off only once the name window is open, so the request that fails is the renaming itself.
    services.SetDown(true);
    run.root->TypeText("x");
    run.Tap(*names->FindChild("_OkBtn"));
    run.Step(3);
    EXPECT_TRUE(names->IsOpen());
    EXPECT_EQ(TextOf(names->FindChild("_HintLab")), "The name couldn't be changed. Try another name, or try again later.");
}

TEST(AchievementsWindow, ShowsTheLevelReachedAndTheNextTierOfEachAchievement)
{
    TestServices services;
    SocialRun run(services);
    run.Start();
    ASSERT_TRUE(run.SignIn());
    run.Sdk().SetAchievementStep("ach_levels", 12);
    run.Sdk().SetAchievementStep("ach_login", 2);
    run.Sdk().SetAchievement("ach_time", 50.0f);
    // The window takes its progress from the services, so the three reports have to be delivered
    // before it opens.
    ASSERT_TRUE(run.RunUntil([&] { return run.Sdk().Outbox().Empty(); }));
    run.Sdk().ShowAchievementsUI();
    AchievementsWnd* window = run.Sdk().Achievements();
    // Checked before any frame has run, while the answer cannot have landed yet.
    ASSERT_TRUE(window && window->Loading());
    ASSERT_TRUE(run.RunUntil([&] { return !window->Loading(); }));
    auto* list = window->FindChildAs<engine::GList>("_List");
    ASSERT_EQ(list->NumItems(), 3);
    // In the task table's order: the logins, the play time, the levels.
    engine::GComponent* logins = list->GetItemObject(0)->AsComponent();
    EXPECT_EQ(TextOf(logins->GetChild("title")), "Loyal Player");
    EXPECT_EQ(TextOf(logins->GetChild("lv")), "Lv.0");
    // Two logins fall short of the first tier at 3, hence level 0 and a count towards 3.
    EXPECT_EQ(TextOf(logins->GetChild("count")), "2/3");
    EXPECT_EQ(TextOf(list->GetItemObject(1)->AsComponent()->GetChild("count")), "50%");
    engine::GComponent* levels = list->GetItemObject(2)->AsComponent();
    // Twelve levels have passed two tiers, so the row shows Lv.2 and both its description and its
    // count aim at the next tier, 20.
    EXPECT_EQ(TextOf(levels->GetChild("lv")), "Lv.2");
    EXPECT_EQ(TextOf(levels->GetChild("desc")), "Clear 20 levels");
    EXPECT_EQ(TextOf(levels->GetChild("count")), "12/20");

    services.SetDown(true);
    window->Close();
    run.Run(600);
    // The window is reused after closing: the pointer taken at the first opening is read again
    // below, now for the offline state.
    run.Sdk().ShowAchievementsUI();
    run.Step(3);
    EXPECT_TRUE(window->Offline());
    EXPECT_TRUE(window->FindChild("_RetryBtn")->Visible());
}

using Language = uirun::ShotLanguage;

// Runs once per language, with a real font rasterizer in place of the fixture's default null one,
// so text widths and glyphs can be checked.
class ServicesScreens : public ::testing::TestWithParam<Language> {};

TEST_P(ServicesScreens, TheLeaderboardTheNameWindowAndTheAchievementsAreDrawn)
{
    const Language language = GetParam();
    engine::FontTextRasterizer text;
    TestServices services;
    // The names mix a very long Latin one with Chinese and Arabic, and they appear in every
    // language's run, so each run needs glyphs beyond its own script.
    const char* names[] = {"Mia", "Maximilian Alexander von Schmidt", "李小龙", "Ben", "فاطمة", "Jonas"};
    // The scores run 120, 113, 106, 99, 92 and 85, so the 88 reported below puts the player sixth
    // of seven.
    for (int i = 0; i < 6; ++i)
        services.AddPlayer(names[i], 120 - i * 7);
    SocialRun run(services, &text);
    LanguageMgr::SetLanguage(language.name);
    run.Start();
    ASSERT_TRUE(run.SignIn());
    MessageSender::Send<MessageId::ReportScore>(std::string_view(socialrun::kLevelsBoard), std::int64_t{88});
    run.Sdk().SetAchievementStep("ach_levels", 88);
    run.Sdk().SetAchievementStep("ach_login", 5);
    ASSERT_TRUE(run.RunUntil([&] { return run.Sdk().Outbox().Empty(); }));
    // Keeps the pictures of the different languages from overwriting one another.
    const std::string suffix = std::string("_") + language.code;

    run.Sdk().ShowLeaderboardUI();
    LeaderboardWnd* board = run.Sdk().Leaderboard();
    ASSERT_TRUE(run.RunUntil([&] { return board->GetState() == LeaderboardWnd::State::Shown; }));
    run.Run(600);
    screens::ExpectTextsFit(*board->GetContent(), "leaderboard" + suffix);
    uirun::ShootScreen(*run.root, "leaderboard" + suffix);

    services.SetDown(true);
    // Chosen while the services are down, so the new page cannot load and the offline state can be
    // drawn.
    board->Choose(LeaderboardTimeSpan::Weekly, LeaderboardStart::PlayerCentered);
    run.Step(3);
    ASSERT_EQ(board->GetState(), LeaderboardWnd::State::Offline);
    screens::ExpectTextsFit(*board->GetContent(), "leaderboard_offline" + suffix);
    uirun::ShootScreen(*run.root, "leaderboard_offline" + suffix);
    // Brought back before the achievements are opened, which would otherwise be drawn offline.
    services.SetDown(false);

    run.Tap(*board->FindChild("_NameBtn"));
    run.Run(600);
    ASSERT_TRUE(board->NameWindow()->IsOpen());
    screens::ExpectTextsFit(*board->NameWindow()->GetContent(), "player_name" + suffix);
    uirun::ShootScreen(*run.root, "player_name" + suffix);
    // Both windows are closed and given 600 ms to leave, so that neither is in the achievements
    // picture.
    board->NameWindow()->Close();
    board->Close();
    run.Run(600);

    run.Sdk().ShowAchievementsUI();
    ASSERT_TRUE(run.RunUntil([&] { return !run.Sdk().Achievements()->Loading(); }));
    run.Run(600);
    screens::ExpectTextsFit(*run.Sdk().Achievements()->GetContent(), "achievements" + suffix);
    uirun::ShootScreen(*run.root, "achievements" + suffix);
    // Checked last, so that it covers the texts of all the windows drawn above.
    EXPECT_EQ(text.MissingGlyphTexts(), 0);
}

// The code becomes part of the test's name, where GoogleTest accepts only letters, digits and
// underscores. The hyphen in "zh-CHS" would be rejected, so that one is named "zh"; the others are
// used as they are.
INSTANTIATE_TEST_SUITE_P(Languages, ServicesScreens,
                         ::testing::Values(Language{"English", "en"}, Language{"ChineseSimplified", "zh-CHS"},
                                           Language{"Arabic", "ar"}, Language{"German", "de"}),
                         [](const ::testing::TestParamInfo<Language>& info) { return std::string(info.param.code) == "zh-CHS" ? std::string("zh") : std::string(info.param.code); });

} // namespace
