#include "engine/net/UrlNormalizer.h"

#include "engine/net/LocalFileReader.h"

#include <curl/curl.h>

#include <memory>

namespace engine {

std::optional<std::string> UrlNormalizer::Normalize(const std::string& address)
{
    if (LocalFileReader::IsLocalAddress(address)) {
        if (LocalFileReader::PathOf(address).empty())
            return std::nullopt;
        return address;
    }
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    if (!url || curl_url_set(url.get(), CURLUPART_URL, address.c_str(), CURLU_URLENCODE) != CURLUE_OK)
        return std::nullopt;
    char* text = nullptr;
    if (curl_url_get(url.get(), CURLUPART_URL, &text, 0) != CURLUE_OK)
        return std::nullopt;
    std::string normalized = text;
    curl_free(text);
    return normalized;
}

} // namespace engine
