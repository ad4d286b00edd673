#include "engine/net/UrlNormalizer.h"

#include "engine/net/CurlLibrary.h"
#include "engine/net/LocalFileReader.h"

#include <memory>

namespace engine {

std::optional<std::string> UrlNormalizer::Normalize(const std::string& address)
{
    if (LocalFileReader::IsLocalAddress(address)) {
        if (LocalFileReader::PathOf(address).empty())
            return std::nullopt;
        // Returned still encoded, because LocalFileReader decodes it again when it reads the file.
        return address;
    }
    std::string error;
    const CurlFunctions* lib = CurlLibrary::Get(error);
    if (!lib)
        return address; // left as given: without libcurl its transfer fails anyway, and says why
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(lib->Url(), lib->UrlCleanup);
    if (!url || lib->UrlSet(url.get(), CURLUPART_URL, address.c_str(), CURLU_URLENCODE) != CURLUE_OK)
        return std::nullopt;
    char* text = nullptr;
    if (lib->UrlGet(url.get(), CURLUPART_URL, &text, 0) != CURLUE_OK)
        return std::nullopt;
    // Copied first: the text was allocated by curl and must go back through curl's own Free.
    std::string normalized = text;
    lib->Free(text);
    return normalized;
}

} // namespace engine
