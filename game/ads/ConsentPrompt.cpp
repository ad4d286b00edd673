/*
 * Answers a consent request from the save when it can, and otherwise asks the player through the
 * window. The caller's callback waits in m_okBack until Answered stores the choice and passes it
 * on.
 */
#include "game/ads/ConsentPrompt.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/kv/KeyValueStore.h"

std::string ConsentPrompt::StoredAnswer()
{
    engine::Runtime* run = engine::Runtime::Current();
    const std::optional<std::string> stored = run ? run->Store().GetString(AnswerKey) : std::nullopt;
    if (stored && (*stored == Personalized || *stored == NonPersonalized))
        return *stored;
    return {};
}

void ConsentPrompt::RequestConsentInfoUpdate(const std::string&, bool, const std::string& privacyUrl, OkBack okBack)
{
    if (const std::string stored = StoredAnswer(); !stored.empty()) {
        if (okBack)
            okBack(stored);
        return;
    }
    // While the window is open, a new request only replaces the callback that will be told.
    m_okBack = std::move(okBack);
    if (m_window.IsOpen())
        return;
    m_window.Setup([this](bool personalised) { Answered(personalised); }, privacyUrl);
    m_window.Open();
}

void ConsentPrompt::Answered(bool personalised)
{
    const char* answer = personalised ? Personalized : NonPersonalized;
    engine::Runtime* run = engine::Runtime::Current();
    // A failed write is only logged; the caller still gets the answer for this run.
    if (!run || !run->Store().SetString(AnswerKey, answer))
        engine::Log::Error("ads: cannot store the consent answer; it will be asked again");
    if (OkBack okBack = std::move(m_okBack)) {
        // A moved-from std::function has no guaranteed state, so it is cleared explicitly.
        m_okBack = nullptr;
        okBack(answer);
    }
}
