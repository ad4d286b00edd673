#pragma once
// Translated texts on UI objects in one step. The object is a text field or a
// button (its title); other objects are left alone.

#include "engine/ui/Forward.h"

#include <string>
#include <string_view>
#include <vector>

// An empty key sets an empty text as it stands (nothing is looked up, nothing
// is logged); any other key shows its translation, or nothing when there is none.
void SetLgeText(engine::GObject* uiObject, std::string_view key);
// The translation of `key` with "{0}", "{1}", ... replaced by `args`.
void SetLgeTextFormat(engine::GObject* uiObject, std::string_view key, const std::vector<std::string>& args);
// Sets the text of a text field or the title of a button.
void SetUiText(engine::GObject* uiObject, std::string text);
