/*
 * Turns the outcome of a fetch into short text.
 */
#include "engine/net/FetchResult.h"

namespace engine {

const char* FetchStatusName(FetchStatus status)
{
    switch (status) {
    case FetchStatus::Ok: return "ok";
    case FetchStatus::HttpError: return "HTTP error";
    case FetchStatus::NetworkError: return "network error";
    case FetchStatus::Timeout: return "timed out";
    case FetchStatus::TooLarge: return "too large";
    case FetchStatus::BadAddress: return "bad address";
    case FetchStatus::Refused: return "refused";
    case FetchStatus::NotFound: return "not found";
    case FetchStatus::SaveFailed: return "save failed";
    }
    // Reached only by a value that matches none of the enumerators.
    return "unknown";
}

std::string FetchResult::Describe() const
{
    // The status number stands alone here and `error` is left out; other outcomes append it, as in
    // "too large: more than 100 bytes".
    if (status == FetchStatus::HttpError)
        return "HTTP " + std::to_string(httpStatus);
    std::string text = FetchStatusName(status);
    if (!error.empty())
        text += ": " + error;
    return text;
}

} // namespace engine
