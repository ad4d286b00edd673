/*
 * Picks the save folder from three sources in order of rank and creates it on disk; the
 * one-argument Resolve only feeds the environment to the other one, which reads no global state.
 */
#include "app/DataFolder.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

std::string DataFolder::Resolve(const std::string& optionDir, const char* xdgDataHome, const char* home)
{
    if (!optionDir.empty())
        return optionDir;
    // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
    if (xdgDataHome && xdgDataHome[0] == '/')
        return std::string(xdgDataHome) + "/puzzle";
    if (home && home[0] != '\0')
        return std::string(home) + "/.local/share/puzzle";
    return {};
}

std::string DataFolder::Resolve(const std::string& optionDir)
{
    return Resolve(optionDir, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

bool DataFolder::Create(const std::string& path)
{
    std::error_code error;
    // A folder that already exists sets no error here, so Create can be called again for the same
    // path.
    std::filesystem::create_directories(path, error);
    if (error || !std::filesystem::is_directory(path)) {
        engine::Log::Error("cannot create the data folder " + path + ": " + error.message());
        return false;
    }
    return true;
}
