// settings.json as anyone may have edited it: reading never crashes, and an
// address of a service is either unset or a plain web address.

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/kv/MemoryStore.h"
#include "engine/res/Resources.h"
#include "game/config/GameSettings.h"
#include "game/platform/ServiceAddress.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    engine::SteppedClock clock;
    engine::Random random(1);
    engine::MemoryStore store;
    engine::Resources resources;
    resources.SetText(GameSettings::File, std::string(reinterpret_cast<const char*>(data), size));
    engine::Runtime run(clock, random, store, resources);
    GameSettings settings;
    for (const char* pointer : { "/promotionServer", "/logUploadUrl", "/analyticsUploadUrl", "/app/storePage" }) {
        const std::string address = ServiceAddress::Read(pointer);
        if (!address.empty() && !ServiceAddress::IsUsable(address))
            std::abort();
    }
    GameSettings::Text("/services/achievements/ach_login");
    GameSettings::Find("/a/b/c/d");
    GameSettings::Find("");
    return 0;
}
