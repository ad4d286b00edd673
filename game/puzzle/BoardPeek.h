#pragma once
// BoardPeek: a look at the whole picture while the peek button (or Q) is
// held: the picture fades in faintly over the board and out again when let
// go. It is an image over the board only; nothing of the board changes.

#include "engine/ui/Forward.h"
#include "engine/ui/GObjectRef.h"

namespace engine {
class Texture;
}

class BoardPeek {
public:
    static constexpr float Opacity = 0.6f;
    static constexpr float FadeSeconds = 0.15f;
    // Over the pieces, raised ones too.
    static constexpr int Layer = 9;

    // Puts the (hidden) image over `board`, at its size: the picture area.
    void Bind(engine::GComponent& board);
    // Shows `picture` (the level's, owned elsewhere and living while shown); none: nothing.
    void Show(engine::Texture* picture);
    void Hide();
    // Hides at once and lets go of the picture (it is about to go).
    void Drop();
    bool Shown() const;
    engine::GLoader* Image() const;

private:
    engine::GObjectRef m_image; // owned by the board
    bool m_shown = false;
};
