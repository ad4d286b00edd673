#include "app/SaveOpener.h"

#include "engine/core/Log.h"
#include "engine/kv/SqliteStore.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The save holds the player's token for the game services: only the player may read it.
void KeepPrivate(const std::string& path)
{
    std::error_code error;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        if (fs::exists(path + suffix, error))
            fs::permissions(path + suffix, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, error);
    }
}

} // namespace

bool SaveOpener::Open(engine::SqliteStore& store, const std::string& path)
{
    if (store.Open(path)) {
        KeepPrivate(path);
        return true;
    }
    std::error_code error;
    if (!fs::is_regular_file(path, error))
        return false; // no file to keep aside: the folder itself is the trouble
    std::string aside;
    if (!MoveAside(path, aside))
        return false;
    engine::Log::Warning("the save file " + path + " could not be read; it is kept as " + aside +
                         " and a fresh save is started");
    if (!store.Open(path))
        return false;
    KeepPrivate(path);
    return true;
}

std::string SaveOpener::AsideName(const std::string& path)
{
    std::error_code error;
    for (int n = 1;; ++n) {
        std::string name = path + ".damaged-" + std::to_string(n);
        if (!fs::exists(name, error))
            return name;
    }
}

bool SaveOpener::MoveAside(const std::string& path, std::string& aside)
{
    aside = AsideName(path);
    std::error_code error;
    fs::rename(path, aside, error);
    if (error) {
        engine::Log::Error("the save file " + path + " could not be read nor moved aside: " + error.message());
        return false;
    }
    // The journal belongs to the old file; a fresh save must not replay it.
    for (const char* suffix : {"-wal", "-shm"}) {
        if (fs::exists(path + suffix, error))
            fs::rename(path + suffix, aside + suffix, error);
    }
    return true;
}
