/*
 * Announces a won theme and, on closing, puts it in use. SetValue names the theme and clears
 * m_applied; Close then applies it once and sends ThemeChanged. The window must already be open
 * when SetValue is called for the text and icon to appear at once.
 */
#include "game/progress/TipsWnd.h"

#include "engine/ui/GLoader.h"
#include "game/config/Theme.h"
#include "game/config/ThemeManager.h"
#include "game/core/MessageSender.h"
#include "game/progress/GameParams.h"
#include "game/ui/LgeText.h"

namespace {

// The _Type of a frame; any other value is treated as a background.
constexpr int FrameType = 0;

} // namespace

bool TipsWnd::OnOpen()
{
    if (engine::GObject* ok = FindChild("_OkBtn"))
        ok->OnClick().Set([this](engine::EventContext&) { Close(); });
    return BaseWnd::OnOpen();
}

void TipsWnd::SetValue(int id)
{
    m_id = id;
    m_applied = false;
    ShowTheme();
}

void TipsWnd::ShowTheme()
{
    const Theme* theme = ThemeManager::GetSingleData(m_id);
    if (!theme || !IsOpen())
        return;
    SetLgeText(FindChild("_DescLab"), theme->_Type != FrameType ? NewBackgroundKey : NewFrameKey);
    if (auto* icon = FindChildAs<engine::GLoader>("icon"))
        icon->SetURL("ui://PT/" + theme->_SmallRes);
}

void TipsWnd::ChangeLge()
{
    SetTitle(TitleKey);
    SetLgeText(FindChild("_OkBtn"), OkKey);
    ShowTheme();
    BaseWnd::ChangeLge();
}

void TipsWnd::Close()
{
    const Theme* theme = ThemeManager::GetSingleData(m_id);
    if (IsOpen() && theme && !m_applied) {
        // Set before the calls below, so a Close reached again from a ThemeChanged handler does
        // not apply the theme twice.
        m_applied = true;
        if (theme->_Type == FrameType)
            GameParams::SetThemeKuang(m_id, 2);
        else
            GameParams::SetThemeBg(m_id, 2);
        MessageSender::Send<MessageId::ThemeChanged>();
    }
    // Runs even when there is no theme to apply.
    BaseWnd::Close();
}
