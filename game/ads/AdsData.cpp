/*
 * Copies the ad settings out of GameSettings into a plain struct; each call reads them afresh and
 * nothing is cached here. The identifier lists pass through ReadIds, which keeps an absent list
 * apart from an empty one, and the other values are read directly.
 */
#include "game/ads/AdsData.h"

#include "engine/core/Log.h"
#include "game/config/GameSettings.h"

#include <nlohmann/json.hpp>

namespace {

// A list of texts; anything else there is logged and counts as absent.
std::optional<AdsData::Ids> ReadIds(const char* name)
{
    const nlohmann::json* list = GameSettings::Find(std::string("/ads/") + name);
    if (!list)
        return std::nullopt;
    if (!list->is_array()) {
        engine::Log::Warning(std::string("ads: not a list of unit ids: ") + name);
        return std::nullopt;
    }
    AdsData::Ids ids;
    for (const nlohmann::json& id : *list) {
        // Entries that are not texts are dropped without a log line and the later ones move up:
        // ["a", 5, "b"] gives a and b. A list holding only numbers comes back empty, not absent.
        if (id.is_string())
            ids.push_back(id.get<std::string>());
    }
    return ids;
}

} // namespace

AdsData AdsData::FromGameSettings()
{
    AdsData data;
    data.releaseID = GameSettings::Text("/ads/releaseID");
    data._IronSourceID = GameSettings::Text("/ads/_IronSourceID");
    data.admob_id = GameSettings::Text("/ads/admob_id");
    // A missing or non-boolean value leaves the member's default, true.
    if (const nlohmann::json* release = GameSettings::Find("/ads/isRelease"); release && release->is_boolean())
        data.isRelease = release->get<bool>();
    data._IronSrouceBannerID = ReadIds("_IronSrouceBannerID");
    data._BannerIDs = ReadIds("_BannerIDs");
    data._BtmBannerIDs = ReadIds("_BtmBannerIDs");
    data._BigBannerIDs = ReadIds("_BigBannerIDs");
    data._VideoIDs1 = ReadIds("_VideoIDs1");
    data._VideoIDs2 = ReadIds("_VideoIDs2");
    data._IntersIDs = ReadIds("_IntersIDs");
    data._IntersVideoIDs = ReadIds("_IntersVideoIDs");
    data.appOpenID = GameSettings::Text("/ads/appOpenID");
    return data;
}
