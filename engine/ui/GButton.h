#pragma once
// GButton: a component with an optional "title" text, "icon" loader and
// "button" controller (pages up, down, over, selectedOver). Pressed or
// selected shows "down". A check button flips its selection on each click; a
// radio button becomes selected.

#include "engine/ui/GComponent.h"

#include <string>

namespace engine {

class GLoader;
class GTextField;

enum class ButtonMode { Common, Check, Radio };

class GButton : public GComponent {
public:
    GButton();
    ~GButton() override;

    // Finds "title", "icon" and the "button" controller; the builder calls it
    // after the children are made (call it again after adding them by code).
    void BindParts();

    std::string Title() const;
    void SetTitle(std::string title);
    std::string Icon() const;
    void SetIcon(std::string url);
    GTextField* TitleField() const;
    GLoader* IconLoader() const;

    bool Selected() const { return m_selected; }
    void SetSelected(bool selected);
    ButtonMode Mode() const { return m_mode; }
    void SetMode(ButtonMode mode) { m_mode = mode; }
    bool Pressed() const { return m_pressed; }

    void HandleEvent(EventContext& context) override;

private:
    void ShowState();

    GObjectRef m_title;
    GObjectRef m_icon;
    Controller* m_buttonController = nullptr;
    std::string m_titleText;
    std::string m_iconUrl;
    bool m_selected = false;
    bool m_pressed = false;
    ButtonMode m_mode = ButtonMode::Common;
};

} // namespace engine
