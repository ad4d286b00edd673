/*
 * Carries service requests either over HTTP or to a handler in the same process, chosen by whether
 * m_handler is set. Both routes go through the one downloader, so callers use the same Send and
 * Poll for either. Answers are turned into a ServiceResponse whose status is 0 when no usable
 * answer came.
 */
#include "game/social/ServiceChannel.h"

#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"

namespace {

engine::FetchResult AsFetchResult(const services::ServiceResponse& response)
{
    // Mirrors what HTTP would give, so AsResponse can undo it: a handler's 404 becomes HttpError
    // with httpStatus 404 and comes out as 404 again, body included.
    engine::FetchResult result;
    result.status = response.status >= 400 ? engine::FetchStatus::HttpError : engine::FetchStatus::Ok;
    result.httpStatus = response.status;
    result.body = response.body;
    return result;
}

services::ServiceResponse AsResponse(const engine::FetchResult& result)
{
    const bool answered = (result.status == engine::FetchStatus::Ok || result.status == engine::FetchStatus::HttpError) &&
                          result.httpStatus > 0;
    return answered ? services::ServiceResponse{static_cast<int>(result.httpStatus), result.body} : services::ServiceResponse{0, ""};
}

} // namespace

std::unique_ptr<ServiceChannel> ServiceChannel::OverHttp(const std::string& baseUrl)
{
    std::string address = baseUrl;
    // Send joins address and target directly, so a target that begins with a slash would otherwise
    // get two.
    while (!address.empty() && address.back() == '/')
        address.pop_back();
    return std::unique_ptr<ServiceChannel>(new ServiceChannel(std::move(address), nullptr));
}

std::unique_ptr<ServiceChannel> ServiceChannel::InProcess(Handler handler, std::string name)
{
    // The handler must not be empty, or Send would take the HTTP route with the name as address.
    return std::unique_ptr<ServiceChannel>(new ServiceChannel(std::move(name), std::move(handler)));
}

ServiceChannel::ServiceChannel(std::string address, Handler handler)
    : m_address(std::move(address)), m_handler(std::move(handler))
{
}

// The worker stops before the handler it calls goes.
ServiceChannel::~ServiceChannel() { m_downloader.Shutdown(); }

void ServiceChannel::Send(const services::ServiceRequest& request, AnswerCallback callback)
{
    engine::FetchRequest fetch;
    if (m_handler) {
        // Handler and request are copied in, since the worker may run this after Send has returned
        // and the caller's request is gone.
        fetch.answer = [handler = m_handler, request] { return AsFetchResult(handler(request)); };
    } else {
        fetch.url = m_address + request.target;
        fetch.http.method = request.method;
        fetch.http.body = request.body;
        fetch.http.headers = {"Content-Type: application/json", "Accept: application/json"};
        if (!request.token.empty())
            fetch.http.headers.push_back("Authorization: Bearer " + request.token);
        fetch.limits.connectTimeoutMs = 3000;
        fetch.limits.totalTimeoutMs = 8000;
        fetch.limits.maxBytes = MaxAnswerBytes;
        // A redirect could carry the token elsewhere: the services never send one.
        fetch.limits.maxRedirects = 0;
    }
    m_downloader.Fetch(std::move(fetch), [callback = std::move(callback)](engine::FetchResult& result) {
        if (callback)
            callback(AsResponse(result));
    });
}

std::size_t ServiceChannel::Poll()
{
    const engine::Runtime* run = engine::Runtime::Current();
    // With a stepped clock, frames do not wait for real time, so pending requests are waited for
    // here, with SteppedWaitCap as the limit, before the poll.
    if (run && run->GetClock().Stepped() && m_downloader.Pending() > 0)
        m_downloader.WaitUntilIdle(SteppedWaitCap);
    return m_downloader.Poll();
}
