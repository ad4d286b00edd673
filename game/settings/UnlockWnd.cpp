/*
 * Shows a notice whose button closes it. Both overrides do their own work first and then hand over
 * to BaseWnd.
 */
#include "game/settings/UnlockWnd.h"

#include "engine/ui/GObject.h"
#include "game/ui/LgeText.h"

#include <string>

bool UnlockWnd::OnOpen()
{
    if (engine::GObject* ok = FindChild("_OkBtn"))
        ok->OnClick().Set([this](engine::EventContext&) { Close(); });
    return BaseWnd::OnOpen();
}

void UnlockWnd::ChangeLge()
{
    SetTitle(TitleKey);
    // Fills "{0}" with UnlockLevel, so the text names level 15.
    SetLgeTextFormat(FindChild("_DescLab"), DescKey, { std::to_string(UnlockLevel) });
    SetLgeText(FindChild("_OkBtn"), OkKey);
    BaseWnd::ChangeLge();
}
