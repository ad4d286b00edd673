/*
 * Runs the level-complete window from the record of the stars to the start of what comes next.
 * Opening settles the kind of play in m_play, saves the stars and chooses the action of the next
 * button; showing then fills in the pictures and works out m_reward and m_rewardIcon, which the
 * claim later flies. Both claims share the m_claimed guard and StartFlight, and the callback they
 * pass decides what follows the landing: AfterHomeFlight, or AfterNextFlight and then GoNext.
 * ShowReward depends on m_play, so the kind must be settled before it runs.
 */
#include "game/puzzle/GameOverWnd.h"

#include "engine/core/Runtime.h"
#include "engine/res/Texture.h"
#include "engine/ui/Controller.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/GLoader.h"
#include "engine/ui/GProgressBar.h"
#include "engine/ui/GRoot.h"
#include "engine/ui/Timers.h"
#include "engine/ui/Transition.h"
#include "game/config/ThemeManager.h"
#include "game/core/MessageSender.h"
#include "game/effects/VictoryLeftEffect.h"
#include "game/effects/VictoryRightEffect.h"
#include "game/progress/DailyChallenge.h"
#include "game/progress/GameParams.h"
#include "game/progress/PhotoAlbum.h"
#include "game/progress/LevelRewardWnd.h"
#include "game/progress/RewardFlight.h"
#include "game/ui/LgeText.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

// Paired by index with FrameSuffixes: "icon_3" takes "_03". ShowFrame indexes both arrays by the
// size of this one, so they must stay the same length.
constexpr std::array<const char*, 4> FrameLoaders { "icon_1", "icon_2", "icon_3", "icon_4" };
constexpr std::array<const char*, 4> FrameSuffixes { "_01", "_02", "_03", "_04" };

// Stars shown: the difficulty played + 1.
int StarsEarned() { return GameParams::_CurStar() + 1; }

// The star total that completes a series: RecordSpecialClear compares with it for equality and
// uses it as the end of the bar.
int SeriesMaximum(int series) { return series == 0 ? 48 : 15; }

} // namespace

GameOverWnd::GameOverWnd() = default;

// Defined here, where LevelRewardWnd is a complete type: the header only declares it, and the
// unique_ptr needs the full class to delete it.
GameOverWnd::~GameOverWnd() = default;

bool GameOverWnd::OnOpen()
{
    m_rewardIcon = CoinIconUrl;
    // The window object serves one level after another; a flag left set by the last claim would
    // make both claims return at once.
    m_claimed = false;
    if (engine::Transition* show = GetContent()->GetTransition("_Show"))
        show->Play();
    SetLgeText(UpPanel() ? UpPanel()->GetChild("_DescLab") : nullptr, DoneKey);
    BindButtons();

    m_play = KindOfPlay();
    if (engine::GObject* home = FindChild("_HomeBtn"))
        home->SetVisible(m_play != Play::Challenge);
    if (engine::GObject* share = FindChild("_ShareBtn"))
        share->SetVisible(m_play != Play::Challenge);
    // Page 0 stands for every kind but a special level, where RecordSpecialClear moves on to page
    // 1 or 2.
    SetUpPanelPage("_Model", 0);
    switch (m_play) {
    case Play::Normal:
        RecordNormalClear();
        break;
    case Play::Challenge:
        SetNext(NextAction::Home, FinishKey);
        break;
    case Play::Special:
        RecordSpecialClear();
        break;
    case Play::Photo:
        RecordPhotoClear();
        break;
    }

    PlayVictoryEffects();
    MessageSender::PlaySfx(WinSound);
    return BaseWnd::OnOpen();
}

bool GameOverWnd::OnShow()
{
    ShowFrame();
    ShowBg();
    ShowPicture();
    ShowStars();
    ShowReward();
    return BaseWnd::OnShow();
}

bool GameOverWnd::OnClose()
{
    if (GameParams::_OpenMaxLv() > InterstitialFromLevel)
        MessageSender::RequestInterstitial([](bool) {});
    const bool closed = BaseWnd::OnClose();
    m_picture.reset(); // after the content that showed it
    return closed;
}

void GameOverWnd::ChangeLge()
{
    SetLgeText(FindChild("_HomeBtn"), HomeKey);
    SetLgeText(FindChild("_ShareBtn"), ShareKey);
    SetLgeText(UpPanel() ? UpPanel()->GetChild("_DescLab") : nullptr, DoneKey);
    SetLgeText(FindChild("_NextBtn"), m_nextAction == NextAction::Next ? NextKey : FinishKey);
}

// The two exact values are tested before the sign, since both are negative: -1 is a normal level
// and PlayingKind a photo, then -2 falls through to Challenge and 0 or more to Special.
GameOverWnd::Play GameOverWnd::KindOfPlay()
{
    const int kind = GameParams::_CurSpecialLv();
    if (kind == -1)
        return Play::Normal;
    if (kind == PhotoAlbum::PlayingKind)
        return Play::Photo;
    return kind < 0 ? Play::Challenge : Play::Special;
}

void GameOverWnd::BindButtons()
{
    if (engine::GObject* home = FindChild("_HomeBtn"))
        home->OnClick().Add([this](engine::EventContext&) { ClaimAndHome(); });
    if (engine::GObject* share = FindChild("_ShareBtn"))
        share->OnClick().Add([](engine::EventContext&) { MessageSender::Send<MessageId::Share>(); });
    if (engine::GObject* next = FindChild("_NextBtn")) {
        // The action is read at the tap, not at binding: BindButtons runs before the record step
        // has called SetNext.
        next->OnClick().Add([this](engine::EventContext&) {
            if (m_nextAction == NextAction::Next)
                ClaimAndNext();
            else
                ClaimAndHome();
        });
    }
}

void GameOverWnd::RecordNormalClear()
{
    GameParams::SetStar(GameParams::_CurLv(), StarsEarned());
    SetNext(NextAction::Next, NextKey);
}

void GameOverWnd::RecordSpecialClear()
{
    const int series = GameParams::_GameShowPage();
    GameParams::SetSpecialStar(GameParams::_CurSpecialLv(), StarsEarned());
    // Read after SetSpecialStar, so the stars just earned count and this very clear can complete
    // the series.
    m_seriesStars = GameParams::GetSpecialPuzzleRewards(series);
    const int maximum = SeriesMaximum(series);
    auto* bar = UpPanel() ? UpPanel()->GetChildAs<engine::GProgressBar>("_Bar") : nullptr;
    // A sum of -1 means the series reward was already taken, and the bar is left alone. Otherwise
    // series 0 with 30 stars shows 30 of 48.
    if (bar && m_seriesStars >= 0) {
        bar->SetMax(static_cast<float>(maximum));
        bar->SetValue(static_cast<float>(m_seriesStars));
    }
    if (m_seriesStars == -1) {
        SetUpPanelPage("_Model", 2);
        SetNext(NextAction::Home, FinishKey);
    } else if (m_seriesStars == maximum) {
        SetUpPanelPage("_Model", 2);
        SetNext(NextAction::Home, FinishKey);
        // Not tied to the content: a quick claim must not lose the series reward.
        engine::Timers::CallLater(SeriesRewardDelay, [this, alive = std::weak_ptr<int>(m_alive), series] {
            // m_alive ends with the window object, not with its content: a window closed within
            // the delay still opens the reward, a destroyed one is not touched.
            if (!alive.expired())
                OpenSeriesReward(series);
        });
    } else {
        SetUpPanelPage("_Model", 1);
        SetNext(NextAction::Next, NextKey);
    }
}

void GameOverWnd::RecordPhotoClear()
{
    if (PhotoAlbum* album = PhotoAlbum::Current())
        album->RecordStars(album->Playing(), StarsEarned());
    // Must follow RecordStars, because NextPhoto looks at the saved stars. Without an album
    // nothing is recorded and NextPhoto gives 0, which leads home.
    if (NextPhoto() != 0)
        SetNext(NextAction::Next, NextKey);
    else
        SetNext(NextAction::Home, FinishKey);
}

// Returns 0 for "none", so 0 cannot serve as the id of a photo.
int GameOverWnd::NextPhoto()
{
    const PhotoAlbum* album = PhotoAlbum::Current();
    if (!album)
        return 0;
    const int id = album->Playing();
    // Fewer than 3 stars means a difficulty is still to be cleared, so the same photo comes again.
    if (album->IndexOf(id) >= 0 && album->Stars(id) < 3)
        return id;
    // An id that is not in the album (index -1) gives 0 here and fails the test below. In an album
    // of four, index 1 leads to entry 2, while index 3 gives 4, past the end, and so no photo.
    const int next = album->IndexOf(id) + 1;
    return next > 0 && next < static_cast<int>(album->Photos().size()) ? album->Photos()[next].id : 0;
}

void GameOverWnd::OpenSeriesReward(int series)
{
    if (!m_levelReward)
        m_levelReward = std::make_unique<LevelRewardWnd>();
    m_levelReward->Open();
    // The reward is owed from here on (SetValue records it), and only then is the
    // series marked as paid: a game closed in between pays it at the next start.
    m_levelReward->SetValue(SeriesReward);
    GameParams::DoneSpecialPuzzleRewards(series);
}

// Keeps action and label together. ChangeLge works the label out from the action alone, so callers
// must pair Next with NextKey and Home with FinishKey.
void GameOverWnd::SetNext(NextAction action, const char* key)
{
    m_nextAction = action;
    SetLgeText(FindChild("_NextBtn"), key);
}

void GameOverWnd::PlayVictoryEffects()
{
    engine::Runtime* run = engine::Runtime::Current();
    engine::GRoot* root = run ? run->UiRoot() : nullptr;
    if (!root)
        return;
    // Both effects get the same second value, minus half the root's height (-640 for a height of
    // 1280); the first is the full width for the right one and 0 for the left.
    VictoryRightEffect::Play(root->Width(), -0.5f * root->Height(), 1.0f, 1.0f);
    VictoryLeftEffect::Play(0.0f, -0.5f * root->Height(), 1.0f, 1.0f);
}

void GameOverWnd::ShowFrame()
{
    const Theme* theme = ThemeManager::GetSingleData(GameParams::GetThemeKuang());
    for (std::size_t i = 0; i < FrameLoaders.size(); ++i) {
        auto* loader = FindChildAs<engine::GLoader>(FrameLoaders[i]);
        if (!loader)
            continue;
        if (theme && !theme->_Res.empty())
            loader->SetURL("ui://PT/" + theme->_Res + FrameSuffixes[i]);
        else
            loader->Clear();
    }
}

void GameOverWnd::ShowBg()
{
    auto* bg = FindChildAs<engine::GLoader>("bg");
    if (!bg)
        return;
    const Theme* theme = ThemeManager::GetSingleData(GameParams::GetThemeBg());
    if (theme && !theme->_Res.empty())
        bg->SetURL("ui://PT/" + theme->_Res);
    else
        bg->Clear();
}

void GameOverWnd::ShowPicture()
{
    // Held here too: the next level lets go of its predecessor's picture
    // while this window may still be fading out with it.
    m_picture = GameParams::_IconTex();
    // The loader gets a plain pointer; m_picture is the share this window holds in the texture
    // while it is on show.
    if (auto* picture = FindChildAs<engine::GLoader>("_Root"))
        picture->SetTexture(m_picture.get());
}

// Difficulties 0 to 2 select pages 1 to 3.
void GameOverWnd::ShowStars() { SetUpPanelPage("_Stars", StarsEarned()); }

void GameOverWnd::ShowReward()
{
    m_rewardIcon = CoinIconUrl;
    // More than looks: RewardIsTips reads this page back at the claim to choose between coins and
    // tips, so a page left from an earlier challenge would pay the wrong kind.
    SetUpPanelPage("_isTips", 0);
    if (m_play == Play::Challenge) {
        m_reward = DailyChallenge::GetChallengeReward();
        const bool tips = DailyChallenge::GetChallengeRewardKind() == DailyChallenge::KindTips;
        SetUpPanelPage("_isTips", tips ? 1 : 0);
        m_rewardIcon = tips ? TipIconUrl : CoinIconUrl;
        // Comes after the amount and the kind have been read, as it records the challenge as
        // played.
        DailyChallenge::DoneChallenge();
    } else {
        constexpr std::array<int, 3> byDifficulty { GameParams::DiffLevelCoin1, GameParams::DiffLevelCoin2,
                                                    GameParams::DiffLevelCoin3 };
        // The index is capped at the last entry: difficulty 1 takes DiffLevelCoin2, and anything
        // above 2 still takes DiffLevelCoin3.
        m_reward = byDifficulty[std::min<std::size_t>(GameParams::_CurStar(), byDifficulty.size() - 1)];
    }
    if (engine::GComponent* panel = UpPanel()) {
        SetUiText(panel->GetChild("_CoinLab"), std::to_string(m_reward));
        if (auto* icon = panel->GetChildAs<engine::GLoader>("icon"))
            icon->SetURL(m_rewardIcon);
    }
}

void GameOverWnd::ClaimAndHome()
{
    // The flight takes time and the window stays open meanwhile; without the flag a second call
    // would start a second flight and pay twice.
    if (!IsOpen() || m_claimed)
        return;
    m_claimed = true;
    BlockInput();
    StartFlight([this] { AfterHomeFlight(); });
}

void GameOverWnd::ClaimAndNext()
{
    // The same flag as in ClaimAndHome, so one claim of either sort rules out the other.
    if (!IsOpen() || m_claimed)
        return;
    m_claimed = true;
    BlockInput();
    StartFlight([this] { AfterNextFlight(); });
}

void GameOverWnd::StartFlight(std::function<void()> landed)
{
    RewardFlight::Path path;
    // The flight starts at the middle of the icon: for one of 80 by 60 the local point (40, 30) is
    // turned into global coordinates. Without an icon, path.from keeps its initial value.
    if (engine::GObject* icon = UpPanel() ? UpPanel()->GetChild("icon") : nullptr)
        path.from = icon->LocalToGlobal({ icon->Width() * 0.5f, icon->Height() * 0.5f });
    path.to = CoinIconPos;
    path.target = CoinIcon;
    path.icon = m_rewardIcon;
    // m_alive goes along because the landed callback holds this window's pointer.
    RewardFlight::Start(RewardIsTips() ? RewardKind::Tips : RewardKind::Coins, m_reward, path, m_alive,
                        std::move(landed));
}

void GameOverWnd::AfterHomeFlight()
{
    // A finished level must not stay under the screens that follow.
    MessageSender::Send<MessageId::LeaveLevel>();
    // Uses the kind stored at opening, so the choice does not depend on what LeaveLevel did to the
    // game's state.
    if (m_play == Play::Challenge)
        MessageSender::Send<MessageId::OpenChallengeWnd>();
    else if (m_play == Play::Photo)
        MessageSender::Send<MessageId::OpenMyPhotosWnd>();
    Close();
}

void GameOverWnd::AfterNextFlight()
{
    // The window may have been closed during the flight, so the content is asked for only while it
    // is open. With no transition to wait for, the next level follows at once.
    engine::Transition* hide = IsOpen() ? GetContent()->GetTransition("_Hide") : nullptr;
    if (!hide) {
        CloseAndGoNext();
        return;
    }
    hide->Play([this, alive = std::weak_ptr<int>(m_alive)] {
        if (!alive.expired())
            CloseAndGoNext();
    });
}

void GameOverWnd::CloseAndGoNext()
{
    Close();
    // Works after the close because GoNext is static and reads the game's progress, not the
    // window.
    GoNext();
}

void GameOverWnd::GoNext()
{
    switch (KindOfPlay()) {
    case Play::Normal:
        // Goes to _OpenMaxLv at difficulty 0, not to the level after the one played, so replaying
        // an early level leads back to the front of the progress.
        MessageSender::Send<MessageId::StartLevel>(static_cast<int>(GameParams::_OpenMaxLv()), 0, 0);
        break;
    case Play::Challenge:
        MessageSender::Send<MessageId::LeaveLevel>();
        break;
    case Play::Photo: {
        const PhotoAlbum* album = PhotoAlbum::Current();
        const int next = NextPhoto();
        // The saved stars double as the next difficulty: 1 star means difficulty 0 is cleared and
        // 1 is due. The cap at 2 is for a later photo that already has 3.
        if (album && next != 0)
            MessageSender::Send<MessageId::StartLevel>(next, std::min(album->Stars(next), 2), PhotoAlbum::PlayKind);
        else
            MessageSender::Send<MessageId::LeaveLevel>();
        break;
    }
    case Play::Special: {
        const int level = GameParams::_CurSpecialLv();
        const int stars = GameParams::GetSpecialStar(level, 0);
        // The same level returns one difficulty higher, 2 stars starting difficulty 2; with 3
        // stars play moves to _OpenSpecialMaxLv at difficulty 0.
        if (stars < 3)
            MessageSender::Send<MessageId::StartLevel>(level, stars, 1);
        else
            MessageSender::Send<MessageId::StartLevel>(static_cast<int>(GameParams::_OpenSpecialMaxLv()), 0, 1);
        break;
    }
    }
}

// Null when the content has no such panel, which callers must test for.
engine::GComponent* GameOverWnd::UpPanel() const
{
    engine::GObject* panel = FindChild("_UpPanel");
    return panel ? panel->AsComponent() : nullptr;
}

void GameOverWnd::SetUpPanelPage(const char* controller, int page)
{
    engine::GComponent* panel = UpPanel();
    if (engine::Controller* found = panel ? panel->GetController(controller) : nullptr)
        found->SetSelectedIndex(page);
}

// A missing panel or controller counts as coins.
bool GameOverWnd::RewardIsTips() const
{
    engine::GComponent* panel = UpPanel();
    engine::Controller* isTips = panel ? panel->GetController("_isTips") : nullptr;
    return isTips && isTips->SelectedIndex() == 1;
}
