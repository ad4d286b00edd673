/*
 * Static getters read the folders of the current instance, or fall back to the build's assets
 * folder and an empty path; they return copies, so a result outlives the instance.
 */
#include "game/platform/AppFolders.h"

AppFolders::AppFolders(std::string streamingAssetsPath, std::string persistentDataPath)
    : m_streamingAssetsPath(std::move(streamingAssetsPath))
    , m_persistentDataPath(std::move(persistentDataPath))
{
}

std::string AppFolders::StreamingAssetsPath()
{
    return Current() ? Current()->m_streamingAssetsPath : std::string(PUZZLE_GEN_ASSETS_DIR);
}

std::string AppFolders::PersistentDataPath()
{
    return Current() ? Current()->m_persistentDataPath : std::string();
}

std::string AppFolders::PictureFolder()
{
    return StreamingAssetsPath() + "/imgs";
}
