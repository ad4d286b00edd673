/*
 * Opens the curl shared library at run time and fills a table with its functions. Get() runs
 * Load() under a once flag; Load() opens the library, binds the names through BindAll() and then
 * runs curl's global set-up through the table it has just filled. The outcome, good or bad, stays
 * in one static LoadedCurl that later calls only read.
 */
#include "engine/net/CurlLibrary.h"

#include "engine/core/SharedLibrary.h"

#include <mutex>

namespace engine {

namespace {

// The pointers in `functions` lead into `library`, so the two are kept together. `ok` stays false
// unless each step of Load() succeeded.
struct LoadedCurl {
    std::unique_ptr<SharedLibrary> library;
    CurlFunctions functions;
    std::string error;
    bool ok = false;
};

bool BindAll(const SharedLibrary& library, CurlFunctions& f, std::string& error)
{
    bool ok = true;
    // &= does not short-circuit, so the remaining names are still tried after one fails.
    ok &= library.Bind(f.GlobalInit, "curl_global_init", error);
    ok &= library.Bind(f.EasyInit, "curl_easy_init", error);
    ok &= library.Bind(f.EasyCleanup, "curl_easy_cleanup", error);
    ok &= library.Bind(f.EasySetopt, "curl_easy_setopt", error);
    ok &= library.Bind(f.EasyPerform, "curl_easy_perform", error);
    ok &= library.Bind(f.EasyGetinfo, "curl_easy_getinfo", error);
    ok &= library.Bind(f.EasyStrerror, "curl_easy_strerror", error);
    ok &= library.Bind(f.Url, "curl_url", error);
    ok &= library.Bind(f.UrlCleanup, "curl_url_cleanup", error);
    ok &= library.Bind(f.UrlSet, "curl_url_set", error);
    ok &= library.Bind(f.UrlGet, "curl_url_get", error);
    ok &= library.Bind(f.Free, "curl_free", error);
    ok &= library.Bind(f.SlistAppend, "curl_slist_append", error);
    ok &= library.Bind(f.SlistFreeAll, "curl_slist_free_all", error);
    return ok;
}

LoadedCurl Load()
{
    LoadedCurl loaded;
    loaded.library = SharedLibrary::Open(CurlLibrary::kSoname, loaded.error);
    if (!loaded.library || !BindAll(*loaded.library, loaded.functions, loaded.error))
        return loaded;
    // Comes after BindAll() because GlobalInit is null until it has been bound.
    if (loaded.functions.GlobalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        loaded.error = "libcurl could not set itself up";
        return loaded;
    }
    loaded.ok = true;
    return loaded;
}

} // namespace

const CurlFunctions* CurlLibrary::Get(std::string& error)
{
    // Once per process, whichever thread asks first; the others wait for it.
    static std::once_flag once;
    static LoadedCurl loaded;
    std::call_once(once, [] { loaded = Load(); });
    if (!loaded.ok) {
        error = loaded.error;
        return nullptr;
    }
    return &loaded.functions;
}

} // namespace engine
