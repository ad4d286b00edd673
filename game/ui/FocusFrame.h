#pragma once
// FocusFrame: the keyboard's focus on a button, told by its shape, not by a
// colour: from the outside in, a white line, a black line, a gap and a
// dashed line of black and white dashes, all around the object it frames.
// It is made a child of the framed object (so it moves, scales and goes with
// it), a little larger than it, and takes no touches.

#include "engine/ui/GObject.h"

class FocusFrame final : public engine::GObject {
public:
    static constexpr float Margin = 10.0f; // how far the frame lies outside the object
    static constexpr float Line = 3.0f;
    static constexpr float Dash = 10.0f;

    // Frames `target`; the frame belongs to it from now on.
    static FocusFrame* Attach(engine::GComponent& target);

    FocusFrame();
    void Draw(const engine::DrawContext& context) override;
};
