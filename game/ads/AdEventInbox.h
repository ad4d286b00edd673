#pragma once
// AdEventInbox: the news an ad service raises on its own thread, kept until
// the main thread takes it. The service's event handlers Post; the owner runs
// what arrived with RunArrived, on the main thread, where all its decisions
// are taken. Handlers hold the inbox shared, so a service may still raise an
// event after the inbox's owner is gone: it is kept and never run.

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class AdEventInbox {
public:
    // Any thread: keeps `apply` for the main thread.
    void Post(std::function<void()> apply);
    // Main thread: runs everything posted so far, oldest first; what these
    // post runs at the next call.
    void RunArrived();

    // A handler for a service event: when the service raises it, `apply`
    // runs on the main thread at the inbox's next RunArrived.
    static std::function<void()> Handler(const std::shared_ptr<AdEventInbox>& inbox, std::function<void()> apply);

private:
    std::mutex m_lock;
    std::vector<std::function<void()>> m_arrived;
};
