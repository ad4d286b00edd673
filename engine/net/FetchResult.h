#pragma once
// FetchResult: how one fetch ended, with the answer's status and bytes.

#include <string>

namespace engine {

enum class FetchStatus {
    Ok,
    HttpError,    // the server answered with a status of 400 or above
    NetworkError, // no answer: refused connection, unknown host, TLS, too many redirects
    Timeout,
    TooLarge,     // the body went past the size cap
    BadAddress,   // not an address we can fetch
    Refused,      // a local address outside the allowed folders
    NotFound,     // a local file that does not exist
    SaveFailed,   // the answer came but could not be written to its file
};

struct FetchResult {
    FetchStatus status = FetchStatus::NetworkError;
    long httpStatus = 0; // 0 for local reads and failed transfers
    std::string body;
    std::string error;   // what went wrong, for the log

    bool Ok() const { return status == FetchStatus::Ok; }
    // A short description for log lines: "HTTP 404", "timed out: ..." and so on.
    std::string Describe() const;
};

const char* FetchStatusName(FetchStatus status);

} // namespace engine
