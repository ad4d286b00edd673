#pragma once
// ScopedCurrent: the one way code reaches "the one of the run in progress".
//
// A class T that derives from ScopedCurrent<T> is T::Current() from the end of
// its construction until its destruction. A newer object of T hides an older
// one until the newer one is destroyed, so a test can start a fresh run in the
// same process while another one exists, and nothing outlives its owner: the
// owner (the app's session, the game's root, a module host or a test) makes
// the object where everyone can see it, and its lifetime is the scope.
//
//   class WindowMgr : public MessageModule, public engine::ScopedCurrent<WindowMgr> { ... };
//   if (WindowMgr* windows = WindowMgr::Current()) ...
//
// Main thread only: Current() is not meant to be read from worker threads.

namespace engine {

template <class T>
class ScopedCurrent {
public:
    // The newest living T, or null.
    static T* Current() { return static_cast<T*>(s_current); }

    ScopedCurrent(const ScopedCurrent&) = delete;
    ScopedCurrent& operator=(const ScopedCurrent&) = delete;

protected:
    // The chain holds the base part: the T around it is complete whenever
    // Current() casts it (after its constructor, before its destructor).
    ScopedCurrent() : m_previous(s_current) { s_current = this; }
    ~ScopedCurrent()
    {
        // Objects normally end newest first; one that ends out of order only
        // takes itself out of the chain.
        if (s_current == this) {
            s_current = m_previous;
            return;
        }
        for (ScopedCurrent* later = s_current; later; later = later->m_previous) {
            if (later->m_previous == this) {
                later->m_previous = m_previous;
                return;
            }
        }
    }

private:
    static inline ScopedCurrent* s_current = nullptr;
    ScopedCurrent* m_previous = nullptr;
};

} // namespace engine
