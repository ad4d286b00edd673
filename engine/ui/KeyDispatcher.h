#pragma once
// KeyDispatcher: where the keyboard enters the UI. The root holds one; the
// game sets the one handler that decides who gets a key (the window on top,
// its buttons). A key nobody took is reported back as not handled.

#include "engine/ui/KeyEvent.h"

#include <functional>

namespace engine {

class KeyDispatcher {
public:
    using Handler = std::function<bool(const KeyEvent&)>;

    void SetHandler(Handler handler) { m_handler = std::move(handler); }
    // Whether the handler took the key; false when there is none.
    bool Dispatch(const KeyEvent& event) const { return m_handler && m_handler(event); }

private:
    Handler m_handler;
};

} // namespace engine
