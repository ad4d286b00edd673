#pragma once
// AdEventHub: one event of an ad service that raises its events to everyone
// who subscribed (the fallback service's way), on the service's thread.

#include <functional>
#include <mutex>
#include <vector>

template <class... Args>
class AdEventHub {
public:
    using Handler = std::function<void(Args...)>;

    // Main thread.
    void Subscribe(Handler handler)
    {
        std::lock_guard lock(m_lock);
        m_handlers.push_back(std::move(handler));
    }
    // The service's thread.
    void Raise(Args... args)
    {
        std::vector<Handler> handlers;
        {
            std::lock_guard lock(m_lock);
            handlers = m_handlers;
        }
        for (const Handler& handler : handlers)
            handler(args...);
    }

private:
    std::mutex m_lock;
    std::vector<Handler> m_handlers;
};
