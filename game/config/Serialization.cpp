#include "game/config/Serialization.h"

#include "engine/core/Log.h"

namespace SerializationJson {

namespace {
// Long texts are cut in the log line; the start is what tells them apart.
constexpr size_t kLoggedTextLength = 120;
}

void LogBadJson(std::string_view reason, std::string_view text)
{
    std::string line = "JSON数据错误: ";
    line.append(reason);
    line += " Get=";
    line.append(text.substr(0, kLoggedTextLength));
    engine::Log::Error(line);
}

std::optional<Json> ParseObject(std::string_view text)
{
    Json json = Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded()) {
        LogBadJson("not JSON", text);
        return std::nullopt;
    }
    if (!json.is_object()) {
        LogBadJson("not a JSON object", text);
        return std::nullopt;
    }
    return json;
}

std::string Dump(const Json& json)
{
    // Replacing bad UTF-8 keeps a stray byte in a string from throwing.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace SerializationJson
