#pragma once
// HttpClient: one blocking GET or POST over http or https with libcurl, one
// easy handle per request. It runs on the download worker, never on the main thread.
// Redirects are followed up to the limit (and only to http or https), TLS
// peers are always verified, and the body is cut off at the size cap. libcurl
// is loaded by the first request; without it every request fails, saying so.

#include "engine/net/FetchRequest.h"
#include "engine/net/FetchResult.h"

#include <atomic>

namespace engine {

class HttpClient {
public:
    // Setting `cancel` from another thread aborts the transfer soon after.
    FetchResult Get(const std::string& url, const FetchLimits& limits, const std::atomic<bool>& cancel) const;
    // Sends `body` as the request's content; a redirect is not followed with it.
    FetchResult Post(const std::string& url, const std::string& body, const std::string& contentType,
                     const FetchLimits& limits, const std::atomic<bool>& cancel) const;

    static bool IsHttpAddress(const std::string& url);

private:
    struct Upload {
        const std::string* body = nullptr;
        const std::string* contentType = nullptr;
    };
    FetchResult Perform(const std::string& url, const FetchLimits& limits, const std::atomic<bool>& cancel,
                        const Upload& upload) const;
};

} // namespace engine
