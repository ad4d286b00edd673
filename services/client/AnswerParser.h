#pragma once
// AnswerParser: the services' answers read into plain records. An answer
// whose status is not a success, or whose body is not what the services
// write, reads as nullopt; nothing here throws, whatever the text.

#include "services/client/ClientRecords.h"
#include "services/core/ServiceResponse.h"

#include <optional>
#include <string>
#include <vector>

namespace services {

class AnswerParser {
public:
    static std::optional<SignInAnswer> SignIn(const ServiceResponse& response);
    static std::optional<std::vector<PlayerProfile>> Profiles(const ServiceResponse& response);
    static std::optional<Achievement> OneAchievement(const ServiceResponse& response);
    static std::optional<std::vector<Achievement>> Achievements(const ServiceResponse& response);
    // Accepted (200) or refused as implausible (422); nullopt for anything else.
    static std::optional<ReportAnswer> Report(const ServiceResponse& response);
    static std::optional<ScorePage> Page(const ServiceResponse& response);
    static std::optional<EntryAnswer> OwnEntry(const ServiceResponse& response);
    // The error text of a failed answer ("" when there is none).
    static std::string ErrorText(const ServiceResponse& response);
};

} // namespace services
