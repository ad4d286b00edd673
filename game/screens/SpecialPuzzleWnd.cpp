/*
 * Shows the special series as cards, sells the locked ones for coins or rewarded videos, and opens
 * the window behind an open card. GameParams holds an unlock value per series and the puzzle table
 * holds the condition and price; SetupCard turns the two into the card's page and tap handlers.
 * Both ways of buying store a new unlock value and run SetupCards again, so no lock state is kept
 * here. Pictures are requested in OnOpen and released in OnClose.
 */
#include "game/screens/SpecialPuzzleWnd.h"

#include "engine/ui/Controller.h"
#include "engine/ui/GButton.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/GLoader.h"
#include "game/config/SpecialImage.h"
#include "game/config/SpecialImageManager.h"
#include "game/config/SpecialPuzzle.h"
#include "game/config/SpecialPuzzleManager.h"
#include "game/core/MessageSender.h"
#include "game/progress/GameParams.h"
#include "game/screens/AnimalWindow.h"
#include "game/ui/BottomBar.h"
#include "game/screens/CoinShortage.h"
#include "game/screens/SpecialLevelWnd.h"
#include "game/ui/LgeText.h"
#include "game/ui/UIUtils.h"

#include <string>

namespace {

constexpr int AnimalPuzzlesShown = 15; // what the card says; the series holds 16
constexpr int AnimalFrames = 1;

// The values are page numbers of the card's "_Model" controller, so they have to match its page
// order.
enum CardModel { CardOpen = 0, CoinLocked = 1, VideoLocked = 2 };

} // namespace

SpecialPuzzleWnd::SpecialPuzzleWnd() = default;

SpecialPuzzleWnd::~SpecialPuzzleWnd() = default;

const char* SpecialPuzzleWnd::SeriesNameKey(int series)
{
    // The order is the series number: index 0 is the animals, 1 is "花卉". A series outside 0 to 6
    // gives an empty key.
    static constexpr const char* Keys[SeriesCount] = { "动物宝宝主题", "花卉", "海洋", "甜点", "太空", "小镇", "四季" }; // i18n
    return series >= 0 && series < SeriesCount ? Keys[series] : "";
}

std::string SpecialPuzzleWnd::FirstPicture(int series)
{
    // FirstLevel is made for series 1 to 6 and would give 11 for the animals, so series 0 is
    // looked up at 0. Series 2 gives 2 * 5 + 11 = 21.
    const SpecialImage* image = SpecialImageManager::GetSingleData(series == 0 ? 0 : FirstLevel(series));
    return image ? image->_Res : std::string();
}

bool SpecialPuzzleWnd::OnOpen()
{
    m_bar = std::make_unique<BottomBar>(FindChildAs<engine::GComponent>("_BottomBtn"), this);
    if (engine::GComponent* animals = Card(0)) {
        if (engine::GObject* start = animals->GetChild("_OkBtn"))
            start->OnClick().Set([this](engine::EventContext&) { OpenAnimals(); });
        m_pictures.Show(animals->GetChildAs<engine::GLoader>("icon"), FirstPicture(0));
    }
    for (int series = 1; series < SeriesCount; ++series) {
        if (engine::GComponent* card = Card(series))
            m_pictures.Show(card->GetChildAs<engine::GLoader>("icon"), FirstPicture(series));
    }
    SetupCards();
    return BaseWnd::OnOpen();
}

bool SpecialPuzzleWnd::OnShow()
{
    if (m_bar)
        m_bar->SetPage(BarPage);
    return BaseWnd::OnShow();
}

bool SpecialPuzzleWnd::OnClose()
{
    const bool closed = BaseWnd::OnClose();
    m_pictures.Clear(); // after the loaders that showed them
    return closed;
}

void SpecialPuzzleWnd::ChangeLge()
{
    SetLgeText(FindChild("title"), TitleKey);
    if (engine::GComponent* animals = Card(0)) {
        SetLgeText(animals->GetChild("_NameLab"), NameKey);
        SetLgeText(animals->GetChild("_OkBtn"), StartKey);
        SetLgeText(animals->GetChild("_DescLab1"), AnimalsKey);
        SetLgeTextFormat(animals->GetChild("_DescLab2"), PuzzlesKey, { std::to_string(AnimalPuzzlesShown) });
        SetLgeTextFormat(animals->GetChild("_DescLab3"), FramesKey, { std::to_string(AnimalFrames) });
    }
    for (int series = 1; series < SeriesCount; ++series) {
        if (engine::GComponent* card = Card(series))
            SetLgeText(card->GetChild("_TitleLab"), SeriesNameKey(series));
    }
    if (m_bar)
        m_bar->ChangeLge();
    BaseWnd::ChangeLge();
}

bool SpecialPuzzleWnd::OnBackKey()
{
    // Without the bar there is no way to go home, so the key is left unhandled, as it is while the
    // window is closed or not taking touches.
    if (!IsOpen() || !TakesTouches() || !m_bar)
        return false;
    m_bar->SetPage(BottomBar::HomePage);
    return true;
}

engine::GComponent* SpecialPuzzleWnd::Card(int series) const
{
    engine::GObject* card = FindChild("_Item" + std::to_string(series));
    return card ? card->AsComponent() : nullptr;
}

void SpecialPuzzleWnd::SetupCards()
{
    for (int series = 1; series < SeriesCount; ++series)
        SetupCard(series);
}

void SpecialPuzzleWnd::SetupCard(int series)
{
    auto* card = dynamic_cast<engine::GButton*>(Card(series));
    // The table row is one past the series: series 2 reads row 3.
    const SpecialPuzzle* row = SpecialPuzzleManager::GetSingleData(series + 1);
    if (!card || !row)
        return;
    const int unlock = GameParams::GetOpenSpecialPuzzle(series);
    auto* buy = card->GetChildAs<engine::GButton>("_BuyBtn");
    auto* video = card->GetChildAs<engine::GButton>("_LookAdsBtn");
    // Each run starts with no card tap, and only the open branch below sets one, so a locked card
    // reacts through its button alone.
    card->OnClick().Clear();
    card->SetData(series);
    // The shade that darkens an open card while it is pressed.
    if (engine::GObject* shade = card->GetChild("press"))
        shade->SetVisible(false);
    // For coins, any unlock value above 0 is open. For videos with _Value 3, an unlock value of 2
    // shows "2/3" and 3 opens the card. Any other condition counts as open whatever the unlock
    // value.
    if (unlock <= 0 && row->_Condition == ConditionCoins) {
        UIUtils::SetPage(*card, "_Model", CoinLocked);
        if (buy) {
            buy->SetData(series);
            buy->SetTitle(std::to_string(row->_Value));
            buy->OnClick().Set([this, series](engine::EventContext&) { BuyWithCoins(series); });
        }
    } else if (row->_Condition != ConditionVideos || unlock >= row->_Value) {
        UIUtils::SetPage(*card, "_Model", CardOpen);
        // A tap that bought the card (on its button) bubbles up here too: it is not one to open it.
        card->OnClick().Set([this, series, buy, video](engine::EventContext& event) {
            const engine::GObject* tapped = event.initiator;
            if (!tapped || (!tapped->IsWithin(buy) && !tapped->IsWithin(video)))
                OpenSeries(series);
        });
        if (engine::GObject* shade = card->GetChild("press"))
            shade->SetVisible(true);
    } else {
        UIUtils::SetPage(*card, "_Model", VideoLocked);
        if (video) {
            video->SetData(series);
            video->SetTitle(std::to_string(unlock) + "/" + std::to_string(row->_Value));
            video->OnClick().Set([this, series](engine::EventContext&) { BuyWithVideo(series); });
        }
    }
}

void SpecialPuzzleWnd::BuyWithCoins(int series)
{
    const SpecialPuzzle* row = SpecialPuzzleManager::GetSingleData(series + 1);
    if (!row)
        return;
    // Exactly the price is enough: with _Value 300, 300 coins buy the card and 299 show the
    // shortage window.
    if (MessageSender::CoinCount() < row->_Value) {
        CoinShortage::Show();
        return;
    }
    MessageSender::ChargeCoins(row->_Value);
    GameParams::SetOpenSpecialPuzzle(series, 1);
    SetupCards();
}

void SpecialPuzzleWnd::BuyWithVideo(int series)
{
    const SpecialPuzzle* row = SpecialPuzzleManager::GetSingleData(series + 1);
    // For a video card the unlock value counts the paid videos; the check below drops a tap once
    // the count is full.
    const int watched = GameParams::GetOpenSpecialPuzzle(series);
    if (!row || watched >= row->_Value)
        return;
    // The answer can come after this window is destroyed. Storing the count uses only captured
    // values, and the weak token is tested before any member is touched.
    MessageSender::RequestVideo([this, alive = std::weak_ptr<int>(m_alive), series, watched](bool paid) {
        if (!paid)
            return;
        // The video counts even when the window has closed meanwhile.
        GameParams::SetOpenSpecialPuzzle(series, watched + 1);
        if (!alive.expired() && IsOpen())
            SetupCards();
    });
}

void SpecialPuzzleWnd::OpenSeries(int series)
{
    if (!m_levelWnd)
        m_levelWnd = std::make_unique<SpecialLevelWnd>();
    // ShowSeries fills the list that the level window finds in its OnOpen, so the window has to
    // open first. It is made once and reused for the other series.
    m_levelWnd->Open();
    m_levelWnd->ShowSeries(FirstLevel(series), series);
}

void SpecialPuzzleWnd::OpenAnimals()
{
    if (!m_animalWnd)
        m_animalWnd = std::make_unique<AnimalWindow>();
    m_animalWnd->Open();
    // Page 0 marks the animals as the series in play, as SpecialLevelWnd::ShowSeries does for the
    // others.
    GameParams::Set_GameShowPage(0);
}
