/*
 * Keeps a button's title, icon and up/down page in step with its state. BindParts looks the parts
 * up once; setters and touch events then change the stored state and push it to those parts. The
 * parts are optional, so each use checks for them first.
 */
#include "engine/ui/GButton.h"

#include "engine/ui/Controller.h"
#include "engine/ui/GLoader.h"
#include "engine/ui/GTextField.h"

namespace engine {

GButton::GButton() { SetOpaque(true); }

GButton::~GButton() = default;

void GButton::BindParts()
{
    GObject* title = GetChild("title");
    GObject* icon = GetChild("icon");
    // Weak references, because a child can be removed and destroyed while the button lives on.
    m_title = title ? title->WeakRef() : GObjectRef();
    m_icon = icon ? icon->WeakRef() : GObjectRef();
    m_buttonController = GetController("button");
    // The stored text starts as the field's own, so a title set before binding is replaced when
    // there is a text field.
    if (GTextField* field = TitleField())
        m_titleText = field->Text();
    if (GLoader* loader = IconLoader())
        m_iconUrl = loader->URL();
    ShowState();
}

GTextField* GButton::TitleField() const { return dynamic_cast<GTextField*>(m_title.Get()); }

GLoader* GButton::IconLoader() const { return dynamic_cast<GLoader*>(m_icon.Get()); }

std::string GButton::Title() const { return m_titleText; }

void GButton::SetTitle(std::string title)
{
    m_titleText = std::move(title);
    if (GTextField* field = TitleField())
        field->SetText(m_titleText);
    else if (auto* inner = dynamic_cast<GButton*>(m_title.Get()))
        inner->SetTitle(m_titleText);
}

std::string GButton::Icon() const { return m_iconUrl; }

void GButton::SetIcon(std::string url)
{
    m_iconUrl = std::move(url);
    if (GLoader* loader = IconLoader())
        loader->SetURL(m_iconUrl);
}

void GButton::SetSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    ShowState();
}

void GButton::HandleEvent(EventContext& context)
{
    switch (context.type) {
    case EventType::TouchBegin:
        m_pressed = true;
        ShowState();
        break;
    case EventType::TouchEnd:
        m_pressed = false;
        ShowState();
        break;
    case EventType::Click:
        if (m_mode == ButtonMode::Check)
            SetSelected(!m_selected);
        else if (m_mode == ButtonMode::Radio)
            SetSelected(true);
        break;
    case EventType::TouchMove: break;
    }
}

void GButton::ShowState()
{
    if (!m_buttonController)
        return;
    // A selected button stays on "down" after the finger lifts.
    const bool down = m_pressed || m_selected;
    const int page = m_buttonController->PageIndex(down ? "down" : "up");
    if (page >= 0)
        m_buttonController->SetSelectedIndex(page);
    else if (m_buttonController->PageCount() > 1)
        m_buttonController->SetSelectedIndex(down ? 1 : 0);
}

} // namespace engine
