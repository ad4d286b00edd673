/*
 * Fills a list with one picture button per language and applies a tapped language at once.
 * OnOpen() sets the renderer and the count, and RenderEntry() dresses each entry. A tap does not
 * move the selection itself: the language change comes back through ChangeLge(), which refreshes
 * the list and so renders the entries anew.
 */
#include "game/settings/LanguageWnd.h"

#include "engine/ui/GButton.h"
#include "engine/ui/GList.h"
#include "game/config/LanguageMgr.h"
#include "game/settings/LanguagePicture.h"
#include "game/ui/LgeText.h"

#include <string>

bool LanguageWnd::OnOpen()
{
    m_list = FindChildAs<engine::GList>("_List");
    // The renderer goes in before the count, so that entries made for the count pass through
    // RenderEntry().
    if (m_list) {
        m_list->SetItemRenderer([this](int index, engine::GObject* entry) { RenderEntry(index, entry); });
        m_list->SetNumItems(static_cast<int>(LanguageMgr::Languages().size()));
    }
    if (engine::GObject* ok = FindChild("_OkBtn"))
        ok->OnClick().Set([this](engine::EventContext&) { Close(); });
    return BaseWnd::OnOpen();
}

bool LanguageWnd::OnClose()
{
    // The list belongs to the window's content, so the pointer is dropped before the base class
    // closes. ChangeLge() tests it for null.
    m_list = nullptr;
    return BaseWnd::OnClose();
}

void LanguageWnd::ChangeLge()
{
    SetTitle(TitleKey);
    SetLgeText(FindChild("_OkBtn"), OkKey);
    // The selection follows the language now in use.
    if (m_list)
        m_list->Refresh();
    BaseWnd::ChangeLge();
}

void LanguageWnd::RenderEntry(int index, engine::GObject* entry)
{
    auto* button = dynamic_cast<engine::GButton*>(entry);
    if (!button)
        return;
    button->SetSelected(index == LanguageMgr::LanguageIndex());
    button->SetIcon(LanguagePicture::Url(index));
    button->SetData(index);
    // The handler owns a copy of the name, so it does not depend on the entry or its index later.
    const std::string name(LanguageMgr::Languages()[static_cast<std::size_t>(index)].name);
    button->OnClick().Set([name](engine::EventContext&) { LanguageMgr::SetLanguage(name); });
}
