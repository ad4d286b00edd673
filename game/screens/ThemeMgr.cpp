/*
 * Opens and closes the theme window and the special-puzzle window in answer to messages, making
 * each on first use and owning it.
 */
#include "game/screens/ThemeMgr.h"

#include "game/core/MessageResults.h"
#include "game/screens/SpecialPuzzleWnd.h"
#include "game/screens/ThemeWnd.h"

ThemeMgr::ThemeMgr() = default;

ThemeMgr::~ThemeMgr() = default;

void ThemeMgr::Init()
{
    RegisterHandler<MessageId::OpenThemeWnd>([this](IntMessage& message) {
        if (!m_themeWnd)
            m_themeWnd = std::make_unique<ThemeWnd>();
        // Set before Open because ThemeWnd::OnOpen puts the mode on its "_CloseModel" controller.
        m_themeWnd->SetCloseMode(message.Value);
        m_themeWnd->Open();
        return IntResult::True();
    });
    RegisterHandler<MessageId::OpenSpecialPuzzleWnd>([this](SignalMessage&) { OpenSpecialPuzzles(); });
    RegisterHandler<MessageId::CloseSpecialPuzzleWnd>([this](SignalMessage&) { CloseSpecialPuzzles(); });
}

void ThemeMgr::Release() { ClearHandlers(); }

void ThemeMgr::OpenSpecialPuzzles()
{
    if (!m_specialPuzzleWnd) {
        // Emptied before a new window is made, so the move in CloseSpecialPuzzles finds no older
        // window there to destroy.
        m_forgotten.reset();
        m_specialPuzzleWnd = std::make_unique<SpecialPuzzleWnd>();
    }
    m_specialPuzzleWnd->Open();
}

void ThemeMgr::CloseSpecialPuzzles()
{
    if (!m_specialPuzzleWnd)
        return;
    if (m_specialPuzzleWnd->IsOpen())
        m_specialPuzzleWnd->Close();
    m_forgotten = std::move(m_specialPuzzleWnd);
}
