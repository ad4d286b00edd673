/*
 * Lets the player edit a name and send it to the services, one request at a time. OnOpen fills the
 * input and wires Enter and the button to Submit, which trims the text and hands it to
 * SetUserName; the answer either closes the window or changes the hint. m_waiting spans request
 * and answer, and m_hint holds the key that ChangeLge shows again.
 */
#include "game/social/PlayerNameWnd.h"

#include "engine/ui/GTextInput.h"
#include "game/config/Localization.h"
#include "game/social/ServicesSDK.h"
#include "game/ui/LgeText.h"

namespace {

// Cuts spaces only, and inner ones stay: in "  ab c " first is 2 and the last kept index is 5, so
// 4 characters are copied.
std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

PlayerNameWnd::PlayerNameWnd(ServicesSDK& sdk, Action renamed) : m_sdk(sdk), m_renamed(std::move(renamed)) {}

PlayerNameWnd::~PlayerNameWnd() = default;

bool PlayerNameWnd::OnOpen()
{
    m_waiting = false;
    m_hint = HintKey;
    if (auto* input = FindChildAs<engine::GTextInput>("_NameInput")) {
        input->SetValue(m_sdk.GetUserName());
        input->OnSubmit([this](const std::string&) { Submit(); });
        input->Focus();
    }
    if (engine::GObject* ok = FindChild("_OkBtn"))
        ok->OnClick().Add([this](engine::EventContext&) { Submit(); });
    return BaseWnd::OnOpen();
}

void PlayerNameWnd::ChangeLge()
{
    SetTitle(TitleKey);
    SetLgeText(FindChild("_OkBtn"), OkKey);
    if (auto* input = FindChildAs<engine::GTextInput>("_NameInput"))
        input->SetPrompt(Localization::Translate(PromptKey).value_or(std::string()));
    ShowHint(m_hint);
    BaseWnd::ChangeLge();
}

void PlayerNameWnd::ShowHint(const char* key)
{
    m_hint = key;
    SetLgeText(FindChild("_HintLab"), key);
}

void PlayerNameWnd::Submit()
{
    auto* input = FindChildAs<engine::GTextInput>("_NameInput");
    if (!input || m_waiting)
        return;
    const std::string name = Trimmed(input->Value());
    if (name.empty()) {
        ShowHint(EmptyKey);
        return;
    }
    // Set before the call, so an answer given inside SetUserName still clears it.
    m_waiting = true;
    m_sdk.SetUserName(name, [this](bool taken) {
        m_waiting = false;
        if (!IsOpen())
            return;
        if (!taken) {
            ShowHint(RefusedKey);
            return;
        }
        Close();
        if (m_renamed)
            m_renamed();
    });
}
