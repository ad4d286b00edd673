#pragma once
// CurlLibrary: libcurl, loaded by the first download rather than with the
// program (most runs start without one). The header gives the types and
// signatures; the functions are reached through this table. Loading it also
// runs curl's one global set-up, before any handle exists.

#include <curl/curl.h>

#include <string>

namespace engine {

struct CurlFunctions {
    decltype(&curl_global_init) GlobalInit = nullptr;
    decltype(&curl_easy_init) EasyInit = nullptr;
    decltype(&curl_easy_cleanup) EasyCleanup = nullptr;
    CURLcode (*EasySetopt)(CURL*, CURLoption, ...) = nullptr;
    decltype(&curl_easy_perform) EasyPerform = nullptr;
    CURLcode (*EasyGetinfo)(CURL*, CURLINFO, ...) = nullptr;
    decltype(&curl_easy_strerror) EasyStrerror = nullptr;
    decltype(&curl_url) Url = nullptr;
    decltype(&curl_url_cleanup) UrlCleanup = nullptr;
    decltype(&curl_url_set) UrlSet = nullptr;
    decltype(&curl_url_get) UrlGet = nullptr;
    decltype(&curl_free) Free = nullptr;
    decltype(&curl_slist_append) SlistAppend = nullptr;
    decltype(&curl_slist_free_all) SlistFreeAll = nullptr;
};

class CurlLibrary {
public:
    static constexpr const char* kSoname = "libcurl.so.4";

    // curl's functions, loaded (and curl set up) on the first call from any
    // thread; null when the library, one of its functions or its set-up is
    // missing, with the reason in `error` (the same on every later call).
    static const CurlFunctions* Get(std::string& error);
};

} // namespace engine
