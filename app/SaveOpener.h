#pragma once
// SaveOpener: opens the save file, and when it cannot be used (damaged, not a
// database) keeps it aside as "save.db.damaged-<n>" (the first free n, with
// its journal files) and starts a fresh save in its place. Nothing is ever
// deleted: the old file can still be looked at or mended by hand.

#include <string>

namespace engine {
class SqliteStore;
}

class SaveOpener {
public:
    // True when `store` is open on `path`, the old file or a fresh one; false
    // (and a log line) when neither can be opened.
    static bool Open(engine::SqliteStore& store, const std::string& path);

    // The name the damaged file is kept under: path + ".damaged-<n>".
    static std::string AsideName(const std::string& path);

private:
    static bool MoveAside(const std::string& path, std::string& aside);
};
