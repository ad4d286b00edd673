#include "game/social/EmbeddedServices.h"

#include "engine/core/Log.h"
#include "services/core/SqliteStorage.h"

std::unique_ptr<EmbeddedServices> EmbeddedServices::Open(const std::string& folder)
{
    const std::string path = folder.empty() ? std::string(":memory:") : folder + "/" + FileName;
    std::unique_ptr<services::SqliteStorage> storage = services::SqliteStorage::Open(path);
    if (!storage) {
        engine::Log::Error("the game services cannot run: " + path + " cannot be used");
        return nullptr;
    }
    std::unique_ptr<EmbeddedServices> embedded(new EmbeddedServices());
    embedded->m_service = std::make_unique<services::GameService>(std::move(storage), embedded->m_clock);
    return embedded;
}
