#pragma once
// ExpectTextsFit: every shown text of a window fits the box it was given, as
// the screen pictures of this folder check. Arabic's line is taller than its
// letters (Noto Sans Arabic leaves room for marks above and below), so its
// pictures check the width only (`checkHeight` false).

#include "engine/ui/GComponent.h"
#include "engine/ui/GTextField.h"

#include <gtest/gtest.h>

#include <string>

namespace screens {

inline void ExpectTextsFit(const engine::GObject& object, const std::string& file, bool checkHeight = true)
{
    if (!object.IsShown())
        return;
    if (const auto* text = dynamic_cast<const engine::GTextField*>(&object)) {
        if (!text->Text().empty() && text->AutoSize() == engine::TextAutoSize::None) {
            const engine::Vec2 need = text->TextSize();
            EXPECT_LE(need.x, text->Width() + 1) << file << ": " << object.Name() << " '" << text->Text() << "'";
            if (checkHeight) {
                EXPECT_LE(need.y, text->Height() + 1) << file << ": " << object.Name() << " '" << text->Text() << "'";
            }
        }
        return;
    }
    if (const auto* component = const_cast<engine::GObject&>(object).AsComponent())
        for (const auto& child : component->Children())
            ExpectTextsFit(*child, file, checkHeight);
}

} // namespace screens
