#pragma once
// WndTransition: the open and close transitions of one build of a window.
// Opening picks one of the open transitions present at random and remembers
// its index in `Chosen`; closing plays the close transition of the same index,
// so "up_in" pairs with "down_out" and "left_in" with "right_out".
//
//   open entries          k   r drawn   plays on open     plays on close
//   up_in, left_in        2   0 or 1    entry r           close entry r
//   up_in, -              1   0         up_in             close entry 0
//   -, left_in            1   0         nothing (entry 0 is missing)
//   -, -                  0   0         nothing           close entry 0
// "Nothing" runs the completion at once.

#include "engine/ui/Forward.h"

#include <array>
#include <functional>

class WndTransition {
public:
    using Completion = std::function<void()>;
    static constexpr int Slots = 2;

    // Transitions are borrowed from the window's content and die with it.
    void SetOpen(int slot, engine::Transition* transition);
    void SetClose(int slot, engine::Transition* transition);

    // Plays a random open transition with `completion`, or runs it at once.
    void Show(Completion completion);
    // Plays the close partner of the last open transition unless `skip`, or
    // runs `completion` at once.
    void PlayClose(Completion completion, bool skip);

    int Chosen = 0;

private:
    std::array<engine::Transition*, Slots> m_open {};
    std::array<engine::Transition*, Slots> m_close {};
};
