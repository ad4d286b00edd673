#pragma once
// DataFolder: where the save data of this user lives.
// `--data-dir DIR` wins, then $XDG_DATA_HOME/puzzle, then ~/.local/share/puzzle.

#include <string>

class DataFolder {
public:
    // Empty when none can be found (no option, no XDG_DATA_HOME and no HOME).
    static std::string Resolve(const std::string& optionDir, const char* xdgDataHome, const char* home);
    // Resolves from the process environment.
    static std::string Resolve(const std::string& optionDir);

    // Creates the folder and its parents; false (and a log line) when it cannot.
    static bool Create(const std::string& path);

    static std::string SaveFile(const std::string& folder) { return folder + "/save.db"; }
};
