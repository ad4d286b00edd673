#pragma once
// AdServiceWorker: the thread on which a simulated ad service raises its
// events, as a real ad network does. Events are posted with the time they are
// due, in the service's time, which the frame loop moves on once a frame
// (AdvanceTo, with the game's frame time); the worker runs each event once
// that time has reached it, one at a time, in the order of due time, then of
// posting.
//
// An event is never due before the next AdvanceTo: whatever is posted during
// a frame, however short its delay, runs after that frame's game logic. With
// a stepped clock (headless, tests) the frame loop also makes sure (AdvanceTo
// with `wait`) that the events due by then have run, so a headless run sees
// each event on the same frame every time. It leaves them to the worker for
// at most HandOffMicros; an event the worker has not started by then (a busy
// machine may not run the thread for milliseconds) the frame runs itself, in
// its turn, so the game never waits on the scheduler. With the real clock
// nothing waits.
//
// The events themselves must only hand their news to the main thread (an
// AdEventInbox) and change the service's own state; they never touch the game.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class AdServiceWorker {
public:
    static constexpr int HandOffMicros = 200;

    AdServiceWorker();
    // Stops the thread; events not yet run are dropped.
    ~AdServiceWorker();
    AdServiceWorker(const AdServiceWorker&) = delete;
    AdServiceWorker& operator=(const AdServiceWorker&) = delete;

    // Runs `event` once the time reaches `due` (seconds); any thread may post.
    void Post(double due, std::function<void()> event);
    // The service's time becomes `now`; with `wait`, returns when every event
    // due by `now` has run.
    void AdvanceTo(double now, bool wait);
    // The time of the latest AdvanceTo.
    double Now() const;

    // The due time of the event running on this thread; -infinity when none is.
    static double RaisedAt();

private:
    struct Pending {
        double due = 0.0;
        std::uint64_t order = 0;
        std::function<void()> event;
    };

    void Run();
    bool HasDueLocked() const;
    // Takes the next due event and runs it on this thread, the lock released meanwhile.
    void RunNextLocked(std::unique_lock<std::mutex>& lock);

    mutable std::mutex m_lock;
    std::condition_variable m_wake; // the worker: new events, a new time, an event done, stop
    std::condition_variable m_idle; // AdvanceTo: an event done
    std::vector<Pending> m_pending; // a heap, soonest first
    std::uint64_t m_posted = 0;
    double m_now = 0.0;
    bool m_running = false; // an event is running now, on either thread
    bool m_stop = false;
    std::thread m_thread; // last: starts when everything above is ready
};
