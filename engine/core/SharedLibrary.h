#pragma once
// SharedLibrary: a shared library opened by its soname when it is first
// needed rather than when the program loads, so a run that never plays music
// or downloads anything does not pay for loading those libraries and all of
// theirs. The library stays loaded for the rest of the process: the libraries
// we load this way keep threads and global state that outlive any one user.

#include <memory>
#include <string>

namespace engine {

class SharedLibrary {
public:
    // The loaded library, or null with the loader's reason in `error`.
    static std::unique_ptr<SharedLibrary> Open(const std::string& soname, std::string& error);

    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // The address of `name`, or null (and the reason added to `error`).
    void* Symbol(const char* name, std::string& error) const;

    // Fills `function` with the symbol `name`; false when it is missing.
    template <typename Function>
    bool Bind(Function& function, const char* name, std::string& error) const
    {
        function = reinterpret_cast<Function>(Symbol(name, error));
        return function != nullptr;
    }

    const std::string& Soname() const { return m_soname; }

private:
    SharedLibrary(void* handle, std::string soname) : m_handle(handle), m_soname(std::move(soname)) {}

    void* m_handle;
    std::string m_soname;
};

} // namespace engine
