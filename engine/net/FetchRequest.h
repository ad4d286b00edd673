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

struct FetchRequest {
    std::string url;
    FetchLimits limits;
    // An http or https address is sent `postBody` as a POST of `contentType`
    // instead of asked with a GET (reports to a server: analytics batches).
    bool post = false;
    std::string postBody;
    std::string contentType = "application/octet-stream";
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
};

} // namespace engine
