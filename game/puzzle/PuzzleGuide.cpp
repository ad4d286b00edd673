#include "game/puzzle/PuzzleGuide.h"

#include "engine/core/Runtime.h"
#include "engine/kv/KeyValueStore.h"
#include "game/core/MessageSender.h"

PuzzleGuide::PuzzleGuide()
{
    engine::Runtime* run = engine::Runtime::Current();
    if (!run)
        return;
    engine::KeyValueStore& store = run->Store();
    m_onGuide = store.GetInt(m_key).value_or(0) == 0;
    // Written at once, not buffered: a run that ends in the tutorial must not offer it again.
    store.SetInt(m_key, 1);
}

void PuzzleGuide::Advance()
{
    if (!m_onGuide)
        return;
    MessageSender::Send<MessageId::GuideStep>();
    ++m_step;
}
