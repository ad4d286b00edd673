/*
 * Reads the settings file into a JSON object on the first lookup and answers path lookups from it.
 * Text calls Find, which takes the current GameSettings, lets Loaded read the file if needed and
 * then walks the path. The pointer Find returns points into that object, so it must not outlive
 * the GameSettings.
 */
#include "game/config/GameSettings.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/res/Resources.h"

#include <nlohmann/json.hpp>

#include <optional>

GameSettings::GameSettings() : m_settings(std::make_unique<nlohmann::json>(nlohmann::json::object())) {}

// Defined here because unique_ptr needs the complete nlohmann::json type to delete it, and the
// header only has the forward declaration.
GameSettings::~GameSettings() = default;

const nlohmann::json& GameSettings::Loaded()
{
    if (m_loaded)
        return *m_settings;
    // Set before the read, so a failure is not retried and the constructor's empty object keeps
    // serving.
    m_loaded = true;
    engine::Runtime* run = engine::Runtime::Current();
    std::optional<std::string> text = run ? run->GetResources().LoadText(File) : std::nullopt;
    if (!text) {
        engine::Log::Error(std::string("没查到：") + File);
        return *m_settings;
    }
    // With exceptions turned off, a syntax error gives a discarded value instead of a throw.
    nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        engine::Log::Error(std::string(File) + ": not a JSON object, every setting reads as absent");
        return *m_settings;
    }
    *m_settings = std::move(parsed);
    return *m_settings;
}

const nlohmann::json* GameSettings::Find(std::string_view pointer)
{
    GameSettings* settings = Current();
    if (!settings)
        return nullptr;
    // Walks "/a/b/c" member by member (no array indexes, no escapes: the keys
    // are the game's own), so nothing here can throw.
    const nlohmann::json* value = &settings->Loaded();
    // For "/a/b" the first round takes "a" and leaves "/b", the second takes "b" and leaves
    // nothing. An empty pointer gives the whole object.
    while (!pointer.empty()) {
        if (pointer.front() != '/' || !value->is_object())
            return nullptr;
        pointer.remove_prefix(1);
        const std::string key(pointer.substr(0, pointer.find('/')));
        pointer.remove_prefix(key.size());
        const auto found = value->find(key);
        if (found == value->end())
            return nullptr;
        value = &*found;
    }
    return value;
}

std::string GameSettings::Text(std::string_view pointer)
{
    const nlohmann::json* value = Find(pointer);
    return value && value->is_string() ? value->get<std::string>() : std::string();
}
