/*
 * Builds the focus frame around a component and draws it with plain filled rectangles. Attach
 * sizes the frame once from the target's current size and hands it over as a child; Draw then
 * works from the frame's own size, in its own coordinates. A target of 100 by 40 gets a frame of
 * 120 by 60, starting at (-10, -10).
 */
#include "game/ui/FocusFrame.h"

#include "engine/ui/DrawContext.h"
#include "engine/ui/GComponent.h"

#include <algorithm>

namespace {

constexpr engine::Color kWhite { 255, 255, 255, 255 };
constexpr engine::Color kBlack { 20, 20, 20, 255 };

// The four sides of `r`, `width` thick, inside it.
void Outline(const engine::DrawContext& context, engine::RectF r, float width, engine::Color color)
{
    context.AddRect({ r.x, r.y, r.w, width }, color);
    context.AddRect({ r.x, r.y + r.h - width, r.w, width }, color);
    // The sides leave out the corners, which the top and bottom strips already cover.
    context.AddRect({ r.x, r.y + width, width, r.h - 2 * width }, color);
    context.AddRect({ r.x + r.w - width, r.y + width, width, r.h - 2 * width }, color);
}

// Dashes from (x, y) along x (`across`) or down y, alternating black and white.
void Dashes(const engine::DrawContext& context, float x, float y, float length, bool across)
{
    int dash = 0;
    for (float at = 0.0f; at < length; at += FocusFrame::Dash, ++dash) {
        // The last dash is cut to fit: a length of 102 gives ten dashes of 10 and one of 2.
        const float run = std::min(FocusFrame::Dash, length - at);
        const engine::Color color = dash % 2 == 0 ? kBlack : kWhite;
        if (across)
            context.AddRect({ x + at, y, run, FocusFrame::Line }, color);
        else
            context.AddRect({ x, y + at, FocusFrame::Line, run }, color);
    }
}

} // namespace

FocusFrame* FocusFrame::Attach(engine::GComponent& target)
{
    auto frame = std::make_unique<FocusFrame>();
    frame->SetPosition({ -Margin, -Margin });
    frame->SetSize({ target.Width() + 2 * Margin, target.Height() + 2 * Margin });
    // The frame takes the target's layer so that it is drawn along with it.
    frame->SetRenderLayer(target.RenderLayer());
    return static_cast<FocusFrame*>(target.AddChild(std::move(frame)));
}

FocusFrame::FocusFrame()
{
    SetName("_FocusFrame");
    SetTouchable(false);
}

void FocusFrame::Draw(const engine::DrawContext& context)
{
    const engine::RectF outer { 0.0f, 0.0f, Width(), Height() };
    Outline(context, outer, Line, kWhite);
    Outline(context, { Line, Line, Width() - 2 * Line, Height() - 2 * Line }, Line, kBlack);
    // The dashed line, a line's width further in.
    const float in = 3 * Line;
    const float w = Width() - 2 * in;
    const float h = Height() - 2 * in;
    // A frame of 18 or less either way has no room for the dashes and keeps only the two solid
    // lines.
    if (w <= 0.0f || h <= 0.0f)
        return;
    Dashes(context, in, in, w, true);
    Dashes(context, in, in + h - Line, w, true);
    // The upright dashes start below the top row and end above the bottom one. For a frame of 120
    // by 60, w is 102, h is 42 and these run for 36; a length of zero or less draws nothing.
    Dashes(context, in, in + Line, h - 2 * Line, false);
    Dashes(context, in + w - Line, in + Line, h - 2 * Line, false);
}
