#pragma once
// IConsentForm: the consent question the ad services need answered before
// they start. A request either answers at once (the player answered before)
// or asks the player; the answer, "PERSONALIZED" or "NON_PERSONALIZED", goes
// to `okBack` on the main thread. Requests while the question is open change
// nothing.

#include <functional>
#include <string>
#include <string_view>

class IConsentForm {
public:
    using OkBack = std::function<void(std::string_view status)>;
    static constexpr const char* Personalized = "PERSONALIZED";
    static constexpr const char* NonPersonalized = "NON_PERSONALIZED";

    virtual ~IConsentForm() = default;

    virtual void RequestConsentInfoUpdate(const std::string& publisherId, bool underAgeOfConsent,
                                          const std::string& privacyUrl, OkBack okBack) = 0;
};
