#include "game/platform/UserPictureFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

std::string Env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

bool IsFolder(const std::string& path)
{
    std::error_code error;
    return !path.empty() && fs::is_directory(path, error);
}

} // namespace

std::string UserPictureFolder::FromUserDirs(std::string_view text, const std::string& home)
{
    // Lines such as: XDG_PICTURES_DIR="$HOME/Pictures" (the only form xdg-user-dirs writes).
    constexpr std::string_view kName = "XDG_PICTURES_DIR=\"";
    std::istringstream lines{ std::string(text) };
    std::string line;
    while (std::getline(lines, line)) {
        const std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, kName.size(), kName) != 0)
            continue;
        const std::size_t valueStart = start + kName.size();
        const std::size_t end = line.find('"', valueStart);
        if (end == std::string::npos)
            return {};
        std::string value = line.substr(valueStart, end - valueStart);
        if (value.rfind("$HOME", 0) == 0)
            value = home + value.substr(5);
        return value.empty() || value[0] != '/' ? std::string() : value;
    }
    return {};
}

std::string UserPictureFolder::Find()
{
    const std::string home = Env("HOME");
    // A relative XDG_CONFIG_HOME is invalid by the XDG rules and ignored.
    std::string config = Env("XDG_CONFIG_HOME");
    if (!config.empty() && config[0] != '/')
        config.clear();
    if (config.empty() && !home.empty())
        config = home + "/.config";
    if (!config.empty()) {
        std::ifstream in(config + "/user-dirs.dirs");
        std::stringstream text;
        text << in.rdbuf();
        const std::string folder = FromUserDirs(text.str(), home);
        // A pictures folder set to the home folder itself means "none" to xdg-user-dirs.
        if (IsFolder(folder) && fs::path(folder) != fs::path(home))
            return folder;
    }
    const std::string fallback = home.empty() ? std::string() : home + "/Pictures";
    return IsFolder(fallback) ? fallback : std::string();
}
