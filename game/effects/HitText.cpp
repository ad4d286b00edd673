/*
 * Shows a pooled text in a parent chosen by the caller and takes its view back afterwards.
 * Ownership of the view alternates: m_parked holds it while idle, Show hands it to the parent, and
 * Reset fetches it again. Weak references to the view and its titles stay usable in both states
 * and turn null if the parent destroys the view, in which case Prepare builds a new one.
 */
#include "game/effects/HitText.h"

#include "engine/ui/GComponent.h"
#include "engine/ui/GTextField.h"
#include "engine/ui/GTweener.h"
#include "engine/ui/UIPackage.h"
#include "game/core/PoolManager.h"
#include "game/effects/PoolReturnTimer.h"

namespace {

constexpr engine::Vec2 ParkedAt { -5000.0f, -5000.0f };
const char* const Titles[4] = { "title1", "title2", "title3", "title4" };

} // namespace

const char* HitText::TitleFor(int style) { return style >= 1 && style <= 3 ? Titles[style - 1] : Titles[3]; }

HitText* HitText::Show(engine::Vec2 position, std::string_view text, float holdSeconds, int style,
                       engine::GComponent* parent, bool moveUp)
{
    HitText* hit = PoolManager::Take<HitText>();
    // The parent is tested first, so without one no view is built. The hit has already been taken,
    // so both failures must give it back.
    if (!parent || !hit->Prepare()) {
        PoolManager::Release(hit);
        return nullptr;
    }
    // Leaves m_parked empty, which tells Reset that the view has to be fetched from its parent.
    parent->AddChild(std::move(hit->m_parked));
    const int index = style >= 1 && style <= 3 ? style : 4;
    if (engine::GTextField* title = hit->Title(index))
        title->SetText(std::string(text));
    hit->Animate(position, holdSeconds, moveUp);
    return hit;
}

engine::GComponent* HitText::View() const { return static_cast<engine::GComponent*>(m_view.Get()); }

engine::GTextField* HitText::Title(int index) const
{
    return index >= 1 && index <= 4 ? static_cast<engine::GTextField*>(m_titles[index - 1].Get()) : nullptr;
}

bool HitText::Prepare()
{
    if (m_parked)
        return true;
    // The parent it was shown in may have gone, and the view with it.
    std::unique_ptr<engine::GComponent> made = engine::UIPackage::CreateObject("UtilsPkg", "HitTxt");
    if (!made)
        return false;
    made->SetTouchable(false);
    made->SetPivot({ 0.5f, 0.5f }, true);
    for (int i = 0; i < 4; ++i) {
        auto* title = made->GetChildAs<engine::GTextField>(Titles[i]);
        // A missing child leaves an empty reference; Title then answers null and the text for that
        // style is skipped.
        m_titles[i] = title ? title->WeakRef() : engine::GObjectRef {};
    }
    m_view = made->WeakRef();
    m_parked = std::move(made);
    return true;
}

void HitText::Animate(engine::Vec2 position, float holdSeconds, bool moveUp)
{
    engine::GComponent* view = View();
    view->SetPosition(position);
    view->SetAlpha(1.0f);
    // Scale 0 keeps the text unseen through the grow delay.
    view->SetScale({ 0.0f, 0.0f });
    view->TweenScale({ 1.0f, 1.0f }, GrowSeconds)->SetDelay(GrowDelay)->SetEase(engine::EaseType::QuadOut);
    view->TweenMoveY(position.y + (moveUp ? -Drift : Drift), MoveSeconds);
    // The hold does not postpone this fade; it only lengthens the wait before the return. With a
    // hold of 0.5 the text is gone at 1.7 s and goes back at 2.2 s.
    view->TweenFade(0.0f, FadeSeconds)->SetDelay(FadeDelay);
    // Timed apart from the fade so the text returns even if its parent is
    // destroyed mid-flight (the fade would end silently with its target).
    PoolReturnTimer::After(FadeDelay + FadeSeconds + holdSeconds, this);
}

void HitText::Reset()
{
    engine::GComponent* view = View();
    if (!view) {
        m_parked.reset();
        return;
    }
    if (!m_parked) {
        if (engine::GComponent* parent = view->Parent()) {
            std::unique_ptr<engine::GObject> taken = parent->RemoveChild(view);
            // Takes over the ownership RemoveChild gave up; otherwise `taken` would destroy the
            // view at the end of this block.
            m_parked.reset(static_cast<engine::GComponent*>(taken.release()));
        }
    }
    view->SetPosition(ParkedAt);
    // Clears all four, since the next use may pick another style and would otherwise show this
    // text beside its own.
    for (int i = 1; i <= 4; ++i) {
        if (engine::GTextField* title = Title(i))
            title->SetText({});
    }
}
