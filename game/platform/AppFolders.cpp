#include "game/platform/AppFolders.h"

namespace {
AppFolders* g_current = nullptr;
}

AppFolders::AppFolders(std::string streamingAssetsPath, std::string persistentDataPath)
    : m_streamingAssetsPath(std::move(streamingAssetsPath))
    , m_persistentDataPath(std::move(persistentDataPath))
    , m_previous(g_current)
{
    g_current = this;
}

AppFolders::~AppFolders()
{
    if (g_current == this)
        g_current = m_previous;
}

std::string AppFolders::StreamingAssetsPath()
{
    return g_current ? g_current->m_streamingAssetsPath : std::string(PUZZLE_GEN_ASSETS_DIR);
}

std::string AppFolders::PersistentDataPath()
{
    return g_current ? g_current->m_persistentDataPath : std::string();
}

std::string AppFolders::PictureFolder()
{
    return StreamingAssetsPath() + "/imgs";
}
