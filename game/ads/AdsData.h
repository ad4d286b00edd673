#pragma once
// AdsData: the ad configuration of the build, from settings.json ("ads"):
// the publisher id for the consent request, the fallback service's app key,
// the unit identifier lists of every slot and the app-open ad's unit. A list
// that is absent from the settings is absent here too (the slot is not made);
// `admob_id` and `isRelease` are kept beside the lists and not read.

#include <optional>
#include <string>
#include <vector>

struct AdsData {
    using Ids = std::vector<std::string>;

    std::string releaseID;
    std::string _IronSourceID;
    std::string admob_id;
    bool isRelease = true;
    std::optional<Ids> _IronSrouceBannerID;
    std::optional<Ids> _BannerIDs;
    std::optional<Ids> _BtmBannerIDs;
    std::optional<Ids> _BigBannerIDs;
    std::optional<Ids> _VideoIDs1;
    std::optional<Ids> _VideoIDs2;
    std::optional<Ids> _IntersIDs;
    std::optional<Ids> _IntersVideoIDs;
    std::string appOpenID;

    // The run's settings (GameSettings).
    static AdsData FromGameSettings();
};
