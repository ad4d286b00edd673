/*
 * Builds the settings of the simulated ad services by laying the game settings over built-in
 * defaults. FromGameSettings starts from the member defaults and passes them by reference to
 * ReadService and ReadNumber, which overwrite a value just when they find a usable one, so a bad
 * entry costs only itself.
 */
#include "game/ads/SimulatedAdSettings.h"

#include "engine/core/Log.h"
#include "game/config/GameSettings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

namespace {

// A number at `key` of `object`, when it is one (and not negative).
void ReadNumber(const nlohmann::json& object, const char* key, double& value)
{
    const auto found = object.find(key);
    if (found == object.end())
        return;
    // The type test comes first because get<double>() throws on a string or an object. Zero is
    // accepted.
    if (!found->is_number() || found->get<double>() < 0.0) {
        engine::Log::Warning(std::string("simulatedAds: not a number >= 0: ") + key);
        return;
    }
    value = found->get<double>();
}

void ReadService(const nlohmann::json* service, SimulatedServiceSettings& settings)
{
    if (!service || !service->is_object())
        return;
    // value() throws on anything but an object, hence the check above. It returns a temporary,
    // which the const reference keeps alive; an entry of another type fails is_object() below and
    // leaves the defaults.
    const nlohmann::json& fill = service->value("fillRate", nlohmann::json::object());
    const nlohmann::json& latency = service->value("latencyMs", nlohmann::json::object());
    for (int i = 0; i < AdFormatCount; ++i) {
        const std::string key(AdFormatKey(static_cast<AdFormat>(i)));
        if (fill.is_object())
            ReadNumber(fill, key.c_str(), settings.fillRate[i]);
        // An entry of 1.5 becomes 1.0, which keeps the share within 0 to 1.
        settings.fillRate[i] = std::min(settings.fillRate[i], 1.0);
        // The file holds milliseconds, the struct seconds: a default of 0.8 goes in as 800, and an
        // entry of 400 comes out as 0.4.
        double ms = settings.latencySeconds[i] * 1000.0;
        if (latency.is_object())
            ReadNumber(latency, key.c_str(), ms);
        settings.latencySeconds[i] = ms / 1000.0;
    }
    ReadNumber(*service, "expirySeconds", settings.expirySeconds);
}

} // namespace

SimulatedServiceSettings SimulatedAdSettings::Defaults(double fillRate, double latencySeconds)
{
    SimulatedServiceSettings settings;
    settings.fillRate.fill(fillRate);
    settings.latencySeconds.fill(latencySeconds);
    return settings;
}

SimulatedAdSettings SimulatedAdSettings::FromGameSettings()
{
    SimulatedAdSettings settings;
    if (const nlohmann::json* online = GameSettings::Find("/simulatedAds/online"); online && online->is_boolean())
        settings.online = online->get<bool>();
    ReadService(GameSettings::Find("/simulatedAds/primary"), settings.primary);
    ReadService(GameSettings::Find("/simulatedAds/fallback"), settings.fallback);
    if (const nlohmann::json* house = GameSettings::Find("/simulatedAds/houseAd"); house && house->is_object()) {
        ReadNumber(*house, "interstitialCloseSeconds", settings.interstitialCloseSeconds);
        ReadNumber(*house, "rewardedSeconds", settings.rewardedSeconds);
        ReadNumber(*house, "appOpenCloseSeconds", settings.appOpenCloseSeconds);
    }
    return settings;
}
