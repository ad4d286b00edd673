#pragma once
// GTextInput: a one-line text the player types into (UI package type
// "input"). A tap gives it the keyboard: it becomes its context's text focus
// (one at a time), and typed text goes there through the root
// (GRoot::TypeText, GRoot::PressTextKey). Typed text is added at the end,
// Backspace takes the last character away, Enter submits.
//
// It keeps well-formed UTF-8 without control characters, at most MaxLength()
// characters: anything else typed or set is left out. The value is shown as
// typed (never read as markup); the prompt is shown in its own colour while
// the value is empty, and a caret follows the value while it has the keyboard.

#include "engine/ui/GTextField.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class GTextInput final : public GTextField {
public:
    using TextCallback = std::function<void(const std::string& value)>;

    GTextInput();
    ~GTextInput() override;

    const std::string& Value() const { return m_value; }
    void SetValue(std::string_view value);
    void SetPrompt(std::string prompt);
    void SetPromptColor(Color color);
    int MaxLength() const { return m_maxLength; }
    void SetMaxLength(int characters);

    void Type(std::string_view text);
    void Backspace();
    void Submit();

    // Takes the keyboard (from any other input of the context); Blur gives it up.
    void Focus();
    void Blur();
    bool Focused() const;

    void OnChanged(TextCallback callback) { m_onChanged = std::move(callback); }
    void OnSubmit(TextCallback callback) { m_onSubmit = std::move(callback); }

    void HandleEvent(EventContext& context) override;

private:
    void Show();

    std::string m_value;
    std::string m_prompt;
    Color m_promptColor { 160, 140, 120, 255 };
    int m_maxLength = 32;
    TextCallback m_onChanged;
    TextCallback m_onSubmit;
};

} // namespace engine
