#pragma once
// LocalFileReader: reads the files a fetch may name directly: a "file://"
// address or an absolute path. Only files inside the allowed folders are read;
// a path that leaves them ("..", a symbolic link pointing out) is refused.

#include "engine/net/FetchResult.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class LocalFileReader {
public:
    explicit LocalFileReader(std::vector<std::string> allowedFolders);

    // "file://..." or an address without a scheme.
    static bool IsLocalAddress(const std::string& address);
    // The path a local address names ("file://" removed, %XX decoded); empty
    // when it is not an absolute path.
    static std::string PathOf(const std::string& address);

    // The file's real path when it lies inside an allowed folder.
    std::optional<std::filesystem::path> Resolve(const std::string& address) const;

    FetchResult Read(const std::string& address, std::size_t maxBytes) const;

private:
    std::vector<std::string> m_allowedFolders;
};

} // namespace engine
