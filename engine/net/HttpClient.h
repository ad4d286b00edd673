#pragma once
// HttpClient: one blocking request over http or https with libcurl, one easy
// handle per request. It runs on the download worker, never on the main thread.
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
    FetchResult Send(const std::string& url, const HttpCall& call, const FetchLimits& limits, const std::atomic<bool>& cancel) const;

    static bool IsHttpAddress(const std::string& url);
};

} // namespace engine
