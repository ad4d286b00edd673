#pragma once
// Timers: delayed calls on the UI clock (a delayed call is a tween with no value).

#include <cstdint>
#include <functional>

namespace engine {

class GObject;

class Timers {
public:
    // Runs `fn` once after `seconds`; if `owner` is destroyed first, it never runs.
    // Returns an id for Cancel.
    static std::uint64_t CallLater(float seconds, std::function<void()> fn, GObject* owner = nullptr);
    static void Cancel(std::uint64_t id);
    static bool IsPending(std::uint64_t id);
};

} // namespace engine
