// Requests from anywhere into the game services: whatever the method, target
// and body, the service answers a known status with a JSON object and never
// crashes; tokens and targets it reads back read the same a second time.
//
// Input: one byte of flags (method, and whether to send a signed-in player's
// token, so the fuzzer reaches past the sign-in check), the target up to the
// first newline, then the body.

#include "services/core/GameService.h"
#include "services/core/PageToken.h"
#include "services/core/RequestTarget.h"
#include "services/core/ServiceClock.h"
#include "services/core/SqliteStorage.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

class FixedClock final : public services::ServiceClock {
public:
    double UnixSeconds() const override { return 1767571200.0; }
};

struct Fixture {
    FixedClock clock;
    services::GameService service{services::SqliteStorage::Open(":memory:"), clock, LooseConfig()};
    std::string token;

    static services::ServiceConfig LooseConfig()
    {
        services::ServiceConfig config;
        config.requestsPerSecond = 0;
        config.signUpsPerSecond = 0;
        return config;
    }

    Fixture()
    {
        const services::ServiceResponse created = service.Handle({"POST", "/v1/players", "", R"({"name":"fuzz"})", "fuzz"});
        token = nlohmann::json::parse(created.body).at("token").get<std::string>();
    }
};

void CheckReadBack(const std::string& target)
{
    const std::optional<services::RequestTarget> parsed = services::RequestTarget::Parse(target);
    if (parsed) {
        const std::optional<services::PageToken> page = services::PageToken::Parse(parsed->Query("page"));
        if (page && (!services::PageToken::Parse(page->ToText()) || services::PageToken::Parse(page->ToText())->ToText() != page->ToText()))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    static const bool quiet = [] {
        engine::Log::SetSink(nullptr);
        return true;
    }();
    (void)quiet;
    static Fixture fixture;
    if (size == 0)
        return 0;
    static const char* const methods[] = {"GET", "POST", "PUT", "DELETE"};
    const std::uint8_t flags = data[0];
    const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t newline = rest.find('\n');
    const std::string target = rest.substr(0, newline);
    const std::string body = newline == std::string::npos ? std::string() : rest.substr(newline + 1);
    CheckReadBack(target);

    const services::ServiceRequest request{methods[flags & 3], target, (flags & 4) ? fixture.token : "", body, "fuzz"};
    const services::ServiceResponse response = fixture.service.Handle(request);
    static const int known[] = {200, 201, 400, 401, 404, 405, 409, 413, 422, 429};
    bool knownStatus = false;
    for (int status : known)
        knownStatus = knownStatus || response.status == status;
    if (!knownStatus || !nlohmann::json::parse(response.body, nullptr, false).is_object())
        std::abort();
    return 0;
}
