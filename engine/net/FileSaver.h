#pragma once
// FileSaver: writes a downloaded answer to a file in a given folder. The bytes
// go to a temporary file first and are renamed over the target, so a reader
// sees the old file or the whole new one, never half of it. Only plain file
// names are taken: nothing that could reach outside the folder.

#include <string>
#include <string_view>

namespace engine {

class FileSaver {
public:
    // A plain file name: not empty, not "." or "..", no separator ("/", "\\"),
    // no drive colon, no NUL.
    static bool IsSafeName(std::string_view name);

    // Creates or replaces folder/name; false with `error` set when it cannot.
    static bool Save(const std::string& folder, const std::string& name, std::string_view bytes, std::string& error);
};

} // namespace engine
