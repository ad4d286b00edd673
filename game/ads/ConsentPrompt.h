#pragma once
// ConsentPrompt: the consent question of the desktop build (IConsentForm).
// The answer is kept in the save under AnswerKey, written at once: a request
// with a stored answer answers at once; otherwise the question (ConsentWnd)
// opens, once, and its answer is stored and passed on. A stored text that is
// not one of the two answers counts as none.

#include "game/ads/ConsentWnd.h"
#include "game/ads/IConsentForm.h"

#include <string>

class ConsentPrompt final : public IConsentForm {
public:
    static constexpr const char* AnswerKey = "AdsConsent";

    void RequestConsentInfoUpdate(const std::string& publisherId, bool underAgeOfConsent, const std::string& privacyUrl,
                                  OkBack okBack) override;

    ConsentWnd& Window() { return m_window; }
    // The answer in the save; empty when there is none.
    static std::string StoredAnswer();

private:
    void Answered(bool personalised);

    ConsentWnd m_window;
    OkBack m_okBack;
};
