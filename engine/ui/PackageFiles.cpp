/*
 * Carries each package file through m_files in three steps: text read, JSON parsed, document
 * handed over.
 */
#include "engine/ui/PackageFiles.h"

#include "engine/core/Log.h"
#include "engine/res/Resources.h"

namespace engine {

PackageFiles::PackageFiles(Resources& resources, const std::vector<std::string>& sources)
{
    for (const std::string& source : sources) {
        if (std::optional<std::string> text = resources.LoadText(source))
            m_files.push_back({ source, std::move(*text), {} });
    }
}

void PackageFiles::Parse()
{
    for (File& file : m_files) {
        // With exceptions off, bad text yields a discarded value, which TakeParsed looks for.
        file.json = nlohmann::json::parse(file.text, nullptr, false);
        // Swapping with an empty string releases the buffer; clear() would usually keep its
        // capacity.
        std::string().swap(file.text);
    }
}

std::vector<std::pair<std::string, nlohmann::json>> PackageFiles::TakeParsed()
{
    std::vector<std::pair<std::string, nlohmann::json>> parsed;
    for (File& file : m_files) {
        if (file.json.is_discarded()) {
            Log::Warning("UI package file is not valid JSON: " + file.source);
            continue;
        }
        parsed.emplace_back(std::move(file.source), std::move(file.json));
    }
    m_files.clear();
    return parsed;
}

} // namespace engine
