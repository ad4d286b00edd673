/*
 * Wraps dlopen and dlsym, turning their failures into text for the caller. Open yields an object
 * holding the handle, and lookups then go through Symbol.
 */
#include "engine/core/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

std::unique_ptr<SharedLibrary> SharedLibrary::Open(const std::string& soname, std::string& error)
{
    // RTLD_NOW resolves undefined functions here, so an unmet one fails the open and not a later
    // call.
    void* handle = dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* reason = dlerror();
        error = reason ? reason : soname + ": cannot be loaded";
        return nullptr;
    }
    return std::unique_ptr<SharedLibrary>(new SharedLibrary(handle, soname));
}

void* SharedLibrary::Symbol(const char* name, std::string& error) const
{
    dlerror(); // clear an older failure so the one below is this lookup's
    void* address = dlsym(m_handle, name);
    if (!address) {
        // Reasons add up over several lookups, so a caller can bind a whole set and report the
        // missing names together.
        if (!error.empty())
            error += "; ";
        error += m_soname + " has no " + name;
    }
    return address;
}

} // namespace engine
