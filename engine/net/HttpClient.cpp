/*
 * Performs one blocking HTTP request through the table of curl functions. Send() creates an easy
 * handle, describes the request with SetUp(), SetUpMethod() and HeaderList(), runs it, and turns
 * curl's code and the server's status into a FetchResult. While it runs, curl calls OnBody() and
 * OnProgress(), which work on a Transfer on Send()'s stack: one collects the body under the size
 * cap, the other watches the cancel flag.
 */
#include "engine/net/HttpClient.h"

#include "engine/net/CurlLibrary.h"

#include <memory>

namespace engine {

namespace {

// What the transfer callbacks share with Get().
struct Transfer {
    std::string body;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    // Points at the caller's flag, which another thread may set during the transfer, so it must
    // outlive the request.
    const std::atomic<bool>* cancel = nullptr;
};

size_t OnBody(char* data, size_t size, size_t count, void* user)
{
    auto& transfer = *static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    // With a cap of 100 and 90 bytes held, a block of 10 still fits; a block of 20 would make 110,
    // so none of it is kept and the transfer ends.
    if (transfer.body.size() + bytes > transfer.maxBytes) {
        transfer.tooLarge = true;
        return 0; // anything but `bytes` makes curl stop with a write error
    }
    transfer.body.append(data, bytes);
    return bytes;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto& transfer = *static_cast<Transfer*>(user);
    // A nonzero return makes curl abort, which StatusOf() reports as NetworkError.
    return transfer.cancel->load() ? 1 : 0;
}

FetchStatus StatusOf(CURLcode code, const Transfer& transfer)
{
    // Tested before the code: a stop by OnBody() reaches us as curl's write error, which the
    // switch would turn into NetworkError.
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        return FetchStatus::TooLarge;
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT: return FetchStatus::Timeout;
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL: return FetchStatus::BadAddress;
    default: return FetchStatus::NetworkError;
    }
}

void SetUp(const CurlFunctions& lib, CURL* curl, const std::string& url, const FetchLimits& limits, Transfer& transfer, char* errorText)
{
    // EasySetopt is variadic and converts nothing, so each number must already have the type curl
    // reads: long for plain options, curl_off_t for the _LARGE ones.
    lib.EasySetopt(curl, CURLOPT_URL, url.c_str());
    lib.EasySetopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // The server picks the redirect target, so its scheme is limited separately from that of the
    // first address.
    lib.EasySetopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    lib.EasySetopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    lib.EasySetopt(curl, CURLOPT_MAXREDIRS, limits.maxRedirects);
    lib.EasySetopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
    lib.EasySetopt(curl, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
    // Lets curl give up early when the server announces a larger body; OnBody() counts what really
    // arrives, so the cap also holds when no length is announced.
    lib.EasySetopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    lib.EasySetopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    lib.EasySetopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Signals cannot reach a worker thread safely; timeouts work without them.
    lib.EasySetopt(curl, CURLOPT_NOSIGNAL, 1L);
    lib.EasySetopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    lib.EasySetopt(curl, CURLOPT_USERAGENT, "puzzle");
    lib.EasySetopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    lib.EasySetopt(curl, CURLOPT_WRITEDATA, &transfer);
    // Progress reports are off by default; without this line OnProgress() would not be called and
    // a cancel would go unnoticed.
    lib.EasySetopt(curl, CURLOPT_NOPROGRESS, 0L);
    lib.EasySetopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    lib.EasySetopt(curl, CURLOPT_XFERINFODATA, &transfer);
    lib.EasySetopt(curl, CURLOPT_ERRORBUFFER, errorText);
}

// The method and the body; curl reads the body from `call` until the transfer ends.
void SetUpMethod(const CurlFunctions& lib, CURL* curl, const HttpCall& call)
{
    // A plain GET is what curl does by default, so nothing needs setting.
    if (call.method == "GET" && call.body.empty())
        return;
    lib.EasySetopt(curl, CURLOPT_POSTFIELDS, call.body.c_str());
    // The explicit size lets a body with NUL bytes go out whole instead of ending at the first
    // one.
    lib.EasySetopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(call.body.size()));
    // POSTFIELDS has already made this a POST; for another method, such as PUT, only the method
    // word is replaced and the body is sent the same way.
    if (call.method != "POST")
        lib.EasySetopt(curl, CURLOPT_CUSTOMREQUEST, call.method.c_str());
}

// The header lines as curl's list, with no "Expect: 100-continue" wait before
// a body; null when there are none, or when curl could not make the list.
curl_slist* HeaderList(const CurlFunctions& lib, const std::vector<std::string>& lines)
{
    if (lines.empty())
        return nullptr;
    curl_slist* list = nullptr;
    for (const std::string& line : lines) {
        curl_slist* longer = lib.SlistAppend(list, line.c_str());
        if (!longer) {
            // A failed append leaves the old list as it was and still ours to free.
            lib.SlistFreeAll(list);
            return nullptr;
        }
        list = longer;
    }
    // A name with nothing after the colon tells curl to leave that header out.
    curl_slist* withExpect = lib.SlistAppend(list, "Expect:");
    if (!withExpect)
        lib.SlistFreeAll(list);
    return withExpect;
}

} // namespace

bool HttpClient::IsHttpAddress(const std::string& url)
{
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

FetchResult HttpClient::Send(const std::string& url, const HttpCall& call, const FetchLimits& limits, const std::atomic<bool>& cancel) const
{
    FetchResult result;
    const CurlFunctions* lib = CurlLibrary::Get(result.error);
    if (!lib) {
        result.status = FetchStatus::NetworkError;
        result.error = "no http downloads: " + result.error;
        return result;
    }
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(lib->EasyInit(), lib->EasyCleanup);
    if (!curl) {
        // The status is still NetworkError, the value a FetchResult starts with.
        result.error = "cannot create a transfer";
        return result;
    }
    Transfer transfer;
    transfer.maxBytes = limits.maxBytes;
    transfer.cancel = &cancel;
    char errorText[CURL_ERROR_SIZE] = {};
    SetUp(*lib, curl.get(), url, limits, transfer, errorText);
    SetUpMethod(*lib, curl.get(), call);
    // curl keeps a pointer to this list rather than a copy, so it must live until EasyPerform()
    // returns.
    std::unique_ptr<curl_slist, decltype(lib->SlistFreeAll)> headers(HeaderList(*lib, call.headers), lib->SlistFreeAll);
    // HeaderList() returns null both for no lines and for a failure; lines that were asked for
    // tell the two apart.
    if (!call.headers.empty() && !headers) {
        result.error = "cannot set up the request's header lines";
        return result;
    }
    if (headers)
        lib->EasySetopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());

    const CURLcode code = lib->EasyPerform(curl.get());
    lib->EasyGetinfo(curl.get(), CURLINFO_RESPONSE_CODE, &result.httpStatus);
    if (code != CURLE_OK) {
        result.status = StatusOf(code, transfer);
        // The buffer stays empty when curl has no detail to add; its general text for the code is
        // used then.
        result.error = errorText[0] ? errorText : lib->EasyStrerror(code);
        if (result.status == FetchStatus::TooLarge)
            result.error = "more than " + std::to_string(limits.maxBytes) + " bytes";
        return result;
    }
    result.body = std::move(transfer.body);
    // curl counts any complete answer as success, so the server's verdict is read here: 404
    // becomes HttpError and keeps its body, while 204 or 304 is Ok.
    result.status = result.httpStatus >= 400 ? FetchStatus::HttpError : FetchStatus::Ok;
    return result;
}

} // namespace engine
