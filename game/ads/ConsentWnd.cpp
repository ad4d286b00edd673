/*
 * Puts the consent question to the player and hands back one choice. Setup stores the callback and
 * the page address before the window opens, and OnOpen wires the buttons. Accept and decline both
 * end in Choose, which closes the window and then reports; the privacy button leaves the question
 * open.
 */
#include "game/ads/ConsentWnd.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SystemServices.h"
#include "engine/ui/GComponent.h"
#include "game/ui/FingerGuide.h"
#include "game/ui/LgeText.h"
#include "game/ui/UIUtils.h"

void ConsentWnd::Setup(Answer answer, std::string privacyUrl)
{
    m_answer = std::move(answer);
    m_privacyUrl = std::move(privacyUrl);
}

bool ConsentWnd::OnOpen()
{
    // Over everything of the game, the tutorial's hand included.
    UIUtils::SetRenderLayer(GetContent(), FingerGuide::RenderLayer + 1);
    // Each button is optional: one absent from the layout is skipped, and the others still work.
    if (engine::GObject* accept = FindChild("_AcceptBtn"))
        accept->OnClick().Add([this](engine::EventContext&) { Choose(true); });
    if (engine::GObject* decline = FindChild("_DeclineBtn"))
        decline->OnClick().Add([this](engine::EventContext&) { Choose(false); });
    if (engine::GObject* privacy = FindChild("_PrivacyBtn"))
        privacy->OnClick().Add([this](engine::EventContext&) { OpenPrivacyPage(); });
    return BaseWnd::OnOpen();
}

void ConsentWnd::ChangeLge()
{
    SetLgeText(FindChild("_TitleLab"), TitleKey);
    SetLgeText(FindChild("_DescLab"), DescKey);
    SetLgeText(FindChild("_AcceptBtn"), AcceptKey);
    SetLgeText(FindChild("_DeclineBtn"), DeclineKey);
    SetLgeText(FindChild("_PrivacyBtn"), PrivacyKey);
}

void ConsentWnd::Choose(bool personalised)
{
    // A second click during closing stops here, because the first one blocked input.
    if (!AcceptsInput())
        return;
    // One answer: nothing on the window answers while it closes.
    BlockInput();
    // The callback is taken out of the member first, so it is called at most once, and only after
    // Close has been asked for.
    Answer answer = std::move(m_answer);
    m_answer = nullptr;
    Close();
    if (answer)
        answer(personalised);
}

void ConsentWnd::OpenPrivacyPage() const
{
    // Only a web page leaves through the system's address opener.
    if (!m_privacyUrl.starts_with("https://")) {
        engine::Log::Warning("privacy page is not a web address: " + m_privacyUrl);
        return;
    }
    // Without a runtime or system services the click does nothing.
    engine::Runtime* run = engine::Runtime::Current();
    if (engine::SystemServices* system = run ? run->System() : nullptr)
        system->OpenAddress(m_privacyUrl);
}
