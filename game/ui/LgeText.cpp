/*
 * Looks up translations and puts them on text fields and buttons. Both lookup functions pass their
 * result to SetUiText, which finds out what kind of object it has.
 */
#include "game/ui/LgeText.h"

#include "engine/ui/GButton.h"
#include "engine/ui/GTextField.h"
#include "game/config/Localization.h"

void SetUiText(engine::GObject* uiObject, std::string text)
{
    // A null object fails both casts and is ignored.
    if (auto* field = dynamic_cast<engine::GTextField*>(uiObject))
        field->SetText(std::move(text));
    else if (auto* button = dynamic_cast<engine::GButton*>(uiObject))
        button->SetTitle(std::move(text));
}

void SetLgeText(engine::GObject* uiObject, std::string_view key)
{
    if (!uiObject)
        return;
    if (key.empty()) {
        SetUiText(uiObject, std::string(key));
        return;
    }
    // A missing translation clears the old text instead of leaving it.
    SetUiText(uiObject, Localization::Translate(key).value_or(std::string()));
}

void SetLgeTextFormat(engine::GObject* uiObject, std::string_view key, const std::vector<std::string>& args)
{
    if (uiObject)
        SetUiText(uiObject, Localization::TranslateFormat(key, args));
}
