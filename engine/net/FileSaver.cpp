/*
 * Writes bytes to a temporary file beside the target, forces them to disk and renames the file
 * into place. Save() checks the folder and the name before it touches the disk, and removes the
 * temporary file when the write or the rename fails.
 */
#include "engine/net/FileSaver.h"

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

// Unique per save in this process, so two saves of one name never share a temporary file.
std::string TemporaryName(const std::string& name)
{
    static std::atomic<unsigned> counter{0};
    // For "map.png" in process 812 the first save gives ".map.png.part812-1".
    return "." + name + ".part" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
}

bool WriteAll(const fs::path& path, std::string_view bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // The call stands left of && so that it runs even after a failed write; the sync and the close
    // below follow the same pattern, so the file is closed whatever failed.
    ok = std::fflush(file) == 0 && ok;
    // On disk before the rename, so a crash cannot leave an empty file under the real name.
    ok = ::fsync(::fileno(file)) == 0 && ok;
    return std::fclose(file) == 0 && ok;
}

} // namespace

bool FileSaver::IsSafeName(std::string_view name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    // The length 4 is given so that the NUL counts as a forbidden character; without it the set
    // would end at the colon.
    return name.find_first_of(std::string_view("/\\:\0", 4)) == std::string_view::npos;
}

bool FileSaver::Save(const std::string& folder, const std::string& name, std::string_view bytes, std::string& error)
{
    if (folder.empty()) {
        error = "no folder to save into";
        return false;
    }
    if (!IsSafeName(name)) {
        error = "unsafe file name \"" + name + "\"";
        return false;
    }
    std::error_code fsError;
    // A folder that could not be made shows up as a failed write below.
    fs::create_directories(folder, fsError);
    const fs::path target = fs::path(folder) / name;
    const fs::path temporary = fs::path(folder) / TemporaryName(name);
    if (!WriteAll(temporary, bytes)) {
        error = "cannot write " + temporary.string();
        fs::remove(temporary, fsError);
        return false;
    }
    fs::rename(temporary, target, fsError);
    if (fsError) {
        // Built before the clean-up, which overwrites fsError.
        error = "cannot rename to " + target.string() + " (" + fsError.message() + ")";
        fs::remove(temporary, fsError);
        return false;
    }
    return true;
}

} // namespace engine
