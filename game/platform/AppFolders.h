#pragma once
// AppFolders: the app's two data folders for this run. The streaming-assets
// folder is the game's read-only shipped data (its pictures are under
// "imgs"); the persistent-data folder is the user's data folder, where file
// downloads are written and read back with "file://" addresses.
//
// The app makes one before the host object, with the folders it resolved
// (the generated-assets folder, or --assets-dir; the data folder):
//     AppFolders folders(streamingAssetsPath, dataDir);
// It is the current one while it lives (ScopedCurrent). With none alive the
// shipped data is the build's generated-assets folder and there is no
// persistent folder, so file downloads fail.

#include "engine/core/ScopedCurrent.h"

#include <string>

class AppFolders : public engine::ScopedCurrent<AppFolders> {
public:
    AppFolders(std::string streamingAssetsPath, std::string persistentDataPath);

    static std::string StreamingAssetsPath();
    static std::string PersistentDataPath();
    // The game's own picture folder: StreamingAssetsPath() + "/imgs".
    static std::string PictureFolder();

private:
    std::string m_streamingAssetsPath;
    std::string m_persistentDataPath;
};
