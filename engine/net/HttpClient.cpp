#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace engine {

namespace {

// What the transfer callbacks share with Get().
struct Transfer {
    std::string body;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    const std::atomic<bool>* cancel = nullptr;
};

size_t OnBody(char* data, size_t size, size_t count, void* user)
{
    auto& transfer = *static_cast<Transfer*>(user);
    const size_t bytes = size * count;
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
    return transfer.cancel->load() ? 1 : 0;
}

FetchStatus StatusOf(CURLcode code, const Transfer& transfer)
{
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        return FetchStatus::TooLarge;
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT: return FetchStatus::Timeout;
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL: return FetchStatus::BadAddress;
    default: return FetchStatus::NetworkError;
    }
}

void SetUp(CURL* curl, const std::string& url, const FetchLimits& limits, Transfer& transfer, char* errorText)
{
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, limits.maxRedirects);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Signals cannot reach a worker thread safely; timeouts work without them.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "puzzle");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
}

} // namespace

HttpClient::HttpClient()
{
    // Once per process, before any handle exists.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool HttpClient::IsHttpAddress(const std::string& url)
{
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

FetchResult HttpClient::Get(const std::string& url, const FetchLimits& limits, const std::atomic<bool>& cancel) const
{
    FetchResult result;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        result.error = "cannot create a transfer";
        return result;
    }
    Transfer transfer;
    transfer.maxBytes = limits.maxBytes;
    transfer.cancel = &cancel;
    char errorText[CURL_ERROR_SIZE] = {};
    SetUp(curl.get(), url, limits, transfer, errorText);

    const CURLcode code = curl_easy_perform(curl.get());
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &result.httpStatus);
    if (code != CURLE_OK) {
        result.status = StatusOf(code, transfer);
        result.error = errorText[0] ? errorText : curl_easy_strerror(code);
        if (result.status == FetchStatus::TooLarge)
            result.error = "more than " + std::to_string(limits.maxBytes) + " bytes";
        return result;
    }
    result.body = std::move(transfer.body);
    result.status = result.httpStatus >= 400 ? FetchStatus::HttpError : FetchStatus::Ok;
    return result;
}

} // namespace engine
