/*
 * Lays one image over the board and fades it in and out to show the whole picture. The board owns
 * the image and this class holds a weak reference, so every use looks it up again and copes with
 * its absence. Hide is gradual and lets go of the texture only when the fade ends, while Drop does
 * it at once for a picture about to be destroyed.
 */
#include "game/puzzle/BoardPeek.h"

#include "engine/ui/GComponent.h"
#include "engine/ui/GLoader.h"
#include "engine/ui/GTween.h"
#include "engine/ui/GTweener.h"

void BoardPeek::Bind(engine::GComponent& board)
{
    auto image = std::make_unique<engine::GLoader>();
    image->SetName("_PeekImg");
    image->SetSize(board.Size());
    image->SetFill(engine::LoaderFill::Fill);
    image->SetTouchable(false);
    image->SetRenderLayer(Layer);
    image->SetAlpha(0.0f);
    image->SetVisible(false);
    m_image = board.AddChild(std::move(image))->WeakRef();
    m_shown = false;
}

engine::GLoader* BoardPeek::Image() const { return dynamic_cast<engine::GLoader*>(m_image.Get()); }

bool BoardPeek::Shown() const { return m_shown && Image(); }

void BoardPeek::Show(engine::Texture* picture)
{
    engine::GLoader* image = Image();
    // While shown, repeated calls do not restart the fade, and a different picture is ignored
    // until Hide or Drop.
    if (!image || !picture || m_shown)
        return;
    m_shown = true;
    image->SetTexture(picture);
    image->SetVisible(true);
    // A fade-out from Hide may still be running; left alone, its completion would hide the image
    // and clear the texture just set.
    engine::GTween::Kill(image, false);
    image->TweenFade(Opacity, FadeSeconds);
}

void BoardPeek::Hide()
{
    engine::GLoader* image = Image();
    if (!image || !m_shown)
        return;
    m_shown = false;
    engine::GTween::Kill(image, false);
    image->TweenFade(0.0f, FadeSeconds)->OnComplete([ref = image->WeakRef()] {
        if (auto* faded = dynamic_cast<engine::GLoader*>(ref.Get())) {
            faded->SetVisible(false);
            // The picture may go with the level; the image must not keep pointing at it.
            faded->SetTexture(nullptr);
        }
    });
}

void BoardPeek::Drop()
{
    // Does not test m_shown first: during a fade-out it is already false while the image still
    // holds the texture.
    m_shown = false;
    if (engine::GLoader* image = Image()) {
        engine::GTween::Kill(image, false);
        image->SetAlpha(0.0f);
        image->SetVisible(false);
        image->SetTexture(nullptr);
    }
}
