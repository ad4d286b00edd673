#pragma once
// TextFit: the check that every text a window shows fits its place and can
// be drawn. For each shown text field of a tree (lists' items included):
//
//   field sized by               must hold
//   its box (auto size none)     the laid-out text's width, and its height once
//                                it wraps (one line may be a little taller than
//                                the box: its glyphs are drawn centred in it)
//   its width (auto size height) the laid-out text's width (a word longer than
//                                the line would stick out)
//   its text (auto size both)    inside its parent's width
//   any                          no character that no font of its language has
//
// The laid-out size is the toolkit's own (GTextField::TextSize, measured by
// the real text rasterizer), so what fails here is what a player sees.

#include "engine/text/FontTextRasterizer.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/GTextField.h"
#include "engine/ui/UIContext.h"

#include <algorithm>
#include <string>
#include <vector>

namespace textfit {

struct Problem {
    std::string path; // names from the tree's root, "a/b/c"
    std::string text;
    std::string what;
};

namespace detail {

inline void CheckText(const engine::GTextField& text, const std::string& path, engine::FontTextRasterizer& fonts,
                      std::vector<Problem>& problems)
{
    constexpr float Slack = 1.0f; // rounding of the laid-out size
    const engine::Vec2 need = text.TextSize();
    const auto problem = [&](std::string what) { problems.push_back({ path, text.Text(), std::move(what) }); };
    const auto size = [](engine::Vec2 v) { return std::to_string(int(v.x + 0.5f)) + "x" + std::to_string(int(v.y + 0.5f)); };
    engine::TextStyle style = text.Style();
    if (const engine::UIContext* context = text.Context())
        style.language = context->TextLanguage();
    switch (text.AutoSize()) {
    case engine::TextAutoSize::None: {
        const float unwrapped = fonts.Measure(text.Spans(), style, 0.0f).y;
        if (need.x > text.Width() + Slack || need.y > std::max(text.Height(), unwrapped) + Slack)
            problem("needs " + size(need) + ", has " + size(text.Size()));
        break;
    }
    case engine::TextAutoSize::Height:
        if (need.x > text.Width() + Slack)
            problem("needs " + size(need) + ", is " + std::to_string(int(text.Width())) + " wide");
        break;
    case engine::TextAutoSize::Both:
        if (const engine::GComponent* parent = text.Parent()) {
            if (parent->Width() > 0 && (text.X() < -Slack || text.X() + need.x > parent->Width() + Slack))
                problem("sticks out of its parent (" + std::to_string(int(parent->Width())) + " wide)");
        }
        break;
    }
    if (fonts.LacksGlyphs(text.Spans(), style))
        problem("has a character no font of its language draws");
}

inline void Walk(const engine::GObject& object, const std::string& path, engine::FontTextRasterizer& fonts,
                 std::vector<Problem>& problems)
{
    if (!object.IsShown())
        return;
    if (const auto* text = dynamic_cast<const engine::GTextField*>(&object)) {
        if (!text->Text().empty())
            CheckText(*text, path, fonts, problems);
        return;
    }
    if (const auto* component = dynamic_cast<const engine::GComponent*>(&object)) {
        for (const auto& child : component->Children())
            Walk(*child, path + "/" + child->Name(), fonts, problems);
    }
}

} // namespace detail

// The problems of every shown text under `root`.
inline std::vector<Problem> Check(const engine::GObject& root, engine::FontTextRasterizer& fonts)
{
    std::vector<Problem> problems;
    detail::Walk(root, root.Name(), fonts, problems);
    return problems;
}

} // namespace textfit
