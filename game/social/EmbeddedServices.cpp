/*
 * Answers service requests in-process from a GameService on SQLite storage, which the first Handle
 * call opens.
 */
#include "game/social/EmbeddedServices.h"

#include "engine/core/Log.h"
#include "services/core/SqliteStorage.h"

EmbeddedServices::EmbeddedServices(const std::string& folder)
    : m_path(folder.empty() ? std::string(":memory:") : folder + "/" + FileName)
{
}

services::ServiceResponse EmbeddedServices::Handle(const services::ServiceRequest& request)
{
    if (!m_tried) {
        // Set before opening, so a failed open is not tried again and is logged once; later
        // requests go straight to the status 0 answer.
        m_tried = true;
        if (std::unique_ptr<services::SqliteStorage> storage = services::SqliteStorage::Open(m_path))
            m_service = std::make_unique<services::GameService>(std::move(storage), m_clock);
        else
            engine::Log::Error("the game services cannot run: " + m_path + " cannot be used");
    }
    if (!m_service)
        return { 0, {} };
    return m_service->Handle(request);
}
