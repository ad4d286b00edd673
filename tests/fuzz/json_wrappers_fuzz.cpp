// Stored JSON from anywhere (a damaged save, an edited file): reading must
// never throw or crash, and what reads back must write and read the same.

#include "game/config/Serialization.h"
#include "game/puzzle/SavedBoard.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

struct Item {
    int id = 0;
    std::string name;
    bool operator==(const Item&) const = default;
};

void to_json(nlohmann::ordered_json& json, const Item& item) { json = { { "id", item.id }, { "name", item.name } }; }

void from_json(const nlohmann::ordered_json& json, Item& item)
{
    json.at("id").get_to(item.id);
    json.at("name").get_to(item.name);
}

// Reads `text`; whatever reads back must survive a second write and read.
template <class Wrapper, class Same>
void CheckRoundTrip(const std::string& text, Same same)
{
    std::optional<Wrapper> first = Wrapper::FromJson(text);
    if (!first)
        return;
    std::optional<Wrapper> second = Wrapper::FromJson(first->ToJson());
    if (!second || !same(*first, *second))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto sameList = [](const auto& a, const auto& b) { return a.target == b.target; };
    CheckRoundTrip<Serialization<int>>(text, sameList);
    CheckRoundTrip<Serialization<std::string>>(text, sameList);
    CheckRoundTrip<Serialization<float>>(text, sameList);
    CheckRoundTrip<Serialization<Item>>(text, sameList);
    const auto sameMap = [](const auto& a, const auto& b) { return a.target == b.target; };
    CheckRoundTrip<Serialization<int, int>>(text, sameMap);
    CheckRoundTrip<Serialization<std::string, bool>>(text, sameMap);
    CheckRoundTrip<Serialization<std::uint16_t, std::string>>(text, sameMap);
    // The board in play, as a killed game left it.
    CheckRoundTrip<SavedBoard>(text, [](const auto& a, const auto& b) { return a == b; });
    return 0;
}
