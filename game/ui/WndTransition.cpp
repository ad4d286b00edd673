/*
 * Holds two slots of borrowed transitions, and hands the caller's completion to the one played or
 * runs it directly. Show must come before PlayClose for the pair to match, since Chosen carries
 * the slot between them and is 0 until then.
 */
#include "game/ui/WndTransition.h"

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Transition.h"

namespace {

int PickIndex(int count)
{
    // No random number is drawn for a single choice; without a runtime the first slot is taken
    // too.
    if (count <= 1)
        return 0;
    engine::Runtime* run = engine::Runtime::Current();
    return run ? run->GetRandom().Range(0, count) : 0;
}

} // namespace

void WndTransition::SetOpen(int slot, engine::Transition* transition)
{
    if (slot >= 0 && slot < Slots)
        m_open[slot] = transition;
}

void WndTransition::SetClose(int slot, engine::Transition* transition)
{
    if (slot >= 0 && slot < Slots)
        m_close[slot] = transition;
}

void WndTransition::Show(Completion completion)
{
    int present = 0;
    for (engine::Transition* transition : m_open)
        present += transition ? 1 : 0;
    // The draw counts the entries present but indexes the slots: with only the
    // second slot filled, slot 0 is drawn and nothing plays.
    Chosen = PickIndex(present);
    if (engine::Transition* transition = m_open[Chosen]) {
        transition->Play(std::move(completion));
        return;
    }
    if (completion)
        completion();
}

void WndTransition::PlayClose(Completion completion, bool skip)
{
    // Skipping still runs the completion, so a caller waiting to finish its closing is not left
    // hanging.
    engine::Transition* transition = skip ? nullptr : m_close[Chosen];
    if (transition) {
        transition->Play(std::move(completion));
        return;
    }
    if (completion)
        completion();
}
