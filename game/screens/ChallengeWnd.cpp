/*
 * Shows the nine-day cycle from two values, today's index and whether it is done, which Refresh
 * reads from DailyChallenge. OnOpen caches the child pointers, OnShow calls Refresh, and once the
 * challenge is done Tick runs the countdown and calls Refresh again at its end, which picks up the
 * new day. Start and the button texts use the stored index, so they follow the last Refresh.
 */
#include "game/screens/ChallengeWnd.h"

#include "engine/ui/Controller.h"
#include "engine/ui/GButton.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/GTextField.h"
#include "game/core/Countdown.h"
#include "game/core/DateUtils.h"
#include "game/core/MessageSender.h"
#include "game/progress/DailyChallenge.h"
#include "game/ui/BottomBar.h"
#include "game/ui/LgeText.h"
#include "game/ui/UIUtils.h"

#include <string>

namespace {

// The values are page indexes of a day button's "_Model" controller, so their order is tied to the
// UI package.
enum DayModel { Later = 0, Done = 1, Today = 2 };

} // namespace

ChallengeWnd::ChallengeWnd() = default;

ChallengeWnd::~ChallengeWnd() = default;

bool ChallengeWnd::OnOpen()
{
    engine::GComponent* content = GetContent();
    m_model = content->GetController("_Model");
    m_countdown = std::make_unique<Countdown>();
    if (engine::GObject* start = FindChild("_OkBtn"))
        start->OnClick().Set([this](engine::EventContext&) { Start(); });
    if (auto* time = FindChildAs<engine::GComponent>("_TimeBtn"))
        m_timeLab = time->GetChildAs<engine::GTextField>("descLab");
    m_bar = std::make_unique<BottomBar>(FindChildAs<engine::GComponent>("_BottomBtn"), this);
    // The children are named from 1 while the array counts from 0: day 0 is the child "1".
    // CycleDays must not exceed the nine entries of m_days.
    for (int day = 0; day < DailyChallenge::CycleDays; ++day)
        m_days[static_cast<std::size_t>(day)] = FindChildAs<engine::GComponent>(std::to_string(day + 1));
    return BaseWnd::OnOpen();
}

bool ChallengeWnd::OnShow()
{
    Refresh();
    if (m_bar)
        m_bar->SetPage(BarPage);
    return BaseWnd::OnShow();
}

bool ChallengeWnd::OnClose()
{
    // The cached children belong to the content being closed. With m_timeLab null, Tick leaves the
    // countdown alone until the next OnOpen.
    m_days.fill(nullptr);
    m_model = nullptr;
    m_timeLab = nullptr;
    return BaseWnd::OnClose();
}

void ChallengeWnd::ChangeLge()
{
    SetLgeText(FindChild("title"), TitleKey);
    if (auto* time = FindChildAs<engine::GButton>("_TimeBtn"))
        SetLgeText(time, NextKey);
    if (auto* start = FindChildAs<engine::GButton>("_OkBtn")) {
        SetLgeText(start, StartKey);
        SetLgeTextFormat(start->GetChild("desc"), LevelKey, { std::to_string(m_dayIndex + 1) });
    }
    SetLgeTextFormat(FindChild("_DescLab"), CycleKey, { std::to_string(DailyChallenge::CycleDays) });
    if (m_bar)
        m_bar->ChangeLge();
    BaseWnd::ChangeLge();
}

bool ChallengeWnd::OnBackKey()
{
    // Without a bar there is no home page to go to, so the key is left unhandled; the same holds
    // while the window takes no touches.
    if (!IsOpen() || !TakesTouches() || !m_bar)
        return false;
    m_bar->SetPage(BottomBar::HomePage);
    return true;
}

void ChallengeWnd::Refresh()
{
    m_dayIndex = DailyChallenge::TodayIndex();
    m_done = DailyChallenge::DoneToday();
    for (int day = 0; day < DailyChallenge::CycleDays; ++day)
        ShowDay(day);
    if (auto* start = FindChildAs<engine::GComponent>("_OkBtn"))
        SetLgeTextFormat(start->GetChild("desc"), LevelKey, { std::to_string(m_dayIndex + 1) });
    if (m_model)
        m_model->SetSelectedIndex(m_done ? 1 : 0);
    // The time left is taken from the clock once here and then counted down by Tick; it stays 0
    // while today's challenge is still to be played.
    m_timeLeftMs = m_done ? static_cast<std::int64_t>(DateUtils::MsToMidnight()) : 0;
    // An elapsed time of 0 draws the first text at once instead of leaving the old one until the
    // next tick.
    if (m_done && m_countdown && m_timeLab)
        m_countdown->Display([this](const std::string& text) { m_timeLab->SetText(text); }, m_timeLeftMs, 0);
}

void ChallengeWnd::ShowDay(int day)
{
    engine::GComponent* button = m_days[static_cast<std::size_t>(day)];
    if (!button)
        return;
    const DailyChallenge::Reward& reward = DailyChallenge::Cycle[static_cast<std::size_t>(day)];
    // With m_dayIndex 3, days 0 to 2 show Done, day 3 Today and days 4 to 8 Later. Today's button
    // keeps its page after a clear; only the window's own "_Model" changes.
    UIUtils::SetPage(*button, "_Model", day < m_dayIndex ? Done : day == m_dayIndex ? Today : Later);
    UIUtils::SetPage(*button, "_HasLibao", reward.kind);
    SetUiText(button->GetChild("_CoinLab"), std::to_string(reward.value));
    SetUiText(button->GetChild("day"), std::to_string(day + 1));
}

bool ChallengeWnd::Tick(int ms)
{
    if (m_done && m_countdown && m_timeLab) {
        // The returned remainder is stored and passed in again on the next tick, so the
        // countdown's progress lives in m_timeLeftMs.
        m_timeLeftMs = m_countdown->Display([this](const std::string& text) { m_timeLab->SetText(text); },
                                            m_timeLeftMs, ms);
        if (m_timeLeftMs <= 0)
            Refresh();
    }
    return BaseWnd::Tick(ms);
}

void ChallengeWnd::Start()
{
    // A tap after today's clear must not start the challenge a second time.
    if (m_done || !TakesTouches())
        return;
    MessageSender::Send<MessageId::StartLevel>(m_dayIndex, 0, KindChallenge);
    // The board takes over; the level-complete window brings the challenge back.
    Close();
}
