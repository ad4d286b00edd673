#pragma once
// FetchRequest: one fetch by address, with the limits it runs under. An http
// or https address goes over the network; a "file://" address or an absolute
// path is read from disk, but only inside one of `localFolders`.

#include "engine/net/FetchResult.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct FetchLimits {
    long connectTimeoutMs = 5000;
    long totalTimeoutMs = 30000;
    std::size_t maxBytes = 32u * 1024u * 1024u;
    long maxRedirects = 5;
};

// What a request to an http(s) address sends besides the address: a GET
// with no header lines of its own unless said otherwise.
struct HttpCall {
    std::string method = "GET";
    std::vector<std::string> headers; // "Name: value"
    std::string body;
};

struct FetchRequest {
    std::string url;
    FetchLimits limits;
    HttpCall http;
    // Bring the address to its absolute, escaped form before fetching; an
    // address that cannot be read as one fails with BadAddress.
    bool normalize = false;
    // The only folders a local address may read from.
    std::vector<std::string> localFolders;
    // When `saveName` is set, a successful answer is also written to
    // saveFolder/saveName (through a temporary file and a rename).
    std::string saveFolder;
    std::string saveName;
    // Runs on the download worker with a successful result (after any save),
    // before the result waits for Poll(): heavy work on the answer, such as
    // decoding a picture, stays off the main thread. Not run for a failed
    // fetch or after Shutdown. It may run for a fetch cancelled while its
    // transfer ran, so it must use only what it owns (values, shared_ptr),
    // never the caller's objects, the UI or the Log.
    std::function<void(FetchResult&)> onWorker;
    // In place of an address: work that runs on the download worker and makes
    // the result itself (a service the game runs in-process answers there, in
    // order with the fetches, as a server would over the network). It must use
    // only what outlives the downloader's Shutdown.
    std::function<FetchResult()> answer;
};

} // namespace engine
