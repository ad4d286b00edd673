// Answers from a services address the game was given, which may be anyone:
// reading them must never throw or crash, whatever the text.

#include "services/client/AnswerParser.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (int status : {200, 201, 422}) {
        const services::ServiceResponse response{status, text};
        services::AnswerParser::SignIn(response);
        services::AnswerParser::Profiles(response);
        services::AnswerParser::OneAchievement(response);
        services::AnswerParser::Achievements(response);
        services::AnswerParser::Report(response);
        services::AnswerParser::Page(response);
        services::AnswerParser::OwnEntry(response);
        services::AnswerParser::ErrorText(response);
    }
    return 0;
}
