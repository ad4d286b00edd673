/*
 * Keeps the typed value apart from the text on screen: edits change m_value, and Show then derives
 * the displayed string from value, prompt and focus. Focus is not stored here but asked of the
 * context, so an input without a context is never focused. Edits redraw first and run the change
 * callback after.
 */
#include "engine/ui/GTextInput.h"

#include "engine/text/Utf8.h"
#include "engine/ui/EventContext.h"
#include "engine/ui/UIContext.h"

#include <cstdio>

namespace engine {

namespace {

// Besides the two control ranges this refuses the Unicode line and paragraph separators, which
// could break the single line.
bool IsControl(char32_t code) { return code < 0x20 || (code >= 0x7F && code < 0xA0) || code == 0x2028 || code == 0x2029; }

// Seven characters and the terminator fit the buffer; the default prompt colour 160, 140, 120
// gives #A08C78.
std::string ColourTag(Color color)
{
    char tag[16];
    std::snprintf(tag, sizeof tag, "#%02X%02X%02X", color.r, color.g, color.b);
    return tag;
}

} // namespace

GTextInput::GTextInput()
{
    SetTouchable(true);
    SetMarkup(false);
}

GTextInput::~GTextInput() = default;

// Goes through Type for the same filtering, so the change callback runs here too, even for an
// equal non-empty value. The last Show covers the case where Type adds nothing and returns early.
void GTextInput::SetValue(std::string_view value)
{
    m_value.clear();
    Type(value);
    Show();
}

void GTextInput::SetPrompt(std::string prompt)
{
    m_prompt = std::move(prompt);
    Show();
}

void GTextInput::SetPromptColor(Color color)
{
    m_promptColor = color;
    Show();
}

// A value already longer is not cut; Type just adds nothing more.
void GTextInput::SetMaxLength(int characters)
{
    m_maxLength = characters > 0 ? characters : 1;
}

void GTextInput::Type(std::string_view text)
{
    if (!IsValidUtf8(text))
        return;
    // The limit counts code points, not bytes. With a limit of 5, typing "defg" after "abc" leaves
    // "abcde".
    std::size_t length = DecodeUtf8(m_value).size();
    const std::string before = m_value;
    for (char32_t code : DecodeUtf8(text)) {
        if (IsControl(code) || length >= static_cast<std::size_t>(m_maxLength))
            continue;
        AppendUtf8(m_value, code);
        ++length;
    }
    if (m_value == before)
        return;
    Show();
    if (m_onChanged)
        m_onChanged(m_value);
}

void GTextInput::Backspace()
{
    if (m_value.empty())
        return;
    // Back over the continuation bytes to the start of the last character.
    std::size_t end = m_value.size() - 1;
    // For a final C3 A9, the byte A9 matches the continuation pattern, so the index steps back to
    // C3 and both bytes go.
    while (end > 0 && (static_cast<unsigned char>(m_value[end]) & 0xC0) == 0x80)
        --end;
    m_value.erase(end);
    Show();
    if (m_onChanged)
        m_onChanged(m_value);
}

void GTextInput::Submit()
{
    if (m_onSubmit)
        m_onSubmit(m_value);
}

void GTextInput::Focus()
{
    if (Context())
        Context()->SetTextFocus(this);
    Show();
}

void GTextInput::Blur()
{
    if (Focused())
        Context()->SetTextFocus(nullptr);
    Show();
}

bool GTextInput::Focused() const { return Context() && Context()->TextFocus() == this; }

void GTextInput::HandleEvent(EventContext& context)
{
    if (context.type == EventType::Click)
        Focus();
}

void GTextInput::Show()
{
    // The prompt is ours and may carry a colour; the value is the player's and is shown as it stands.
    const bool prompt = m_value.empty() && !Focused();
    // Markup must be off before a value is shown, or typed tags would be read as colours.
    SetMarkup(prompt);
    SetText(prompt ? "[color=" + ColourTag(m_promptColor) + "]" + m_prompt + "[/color]" : m_value + (Focused() ? "|" : ""));
}

} // namespace engine
