/*
 * Does nothing without a running engine or UI root, and shows an empty text when the translation
 * is missing, so callers need no check of their own.
 */
#include "game/screens/CoinShortage.h"

#include "engine/core/Runtime.h"
#include "engine/ui/GRoot.h"
#include "game/config/Localization.h"
#include "game/core/ScreenInfo.h"
#include "game/effects/HitText.h"

void CoinShortage::Show()
{
    engine::Runtime* run = engine::Runtime::Current();
    engine::GRoot* root = run ? run->UiRoot() : nullptr;
    if (!root)
        return;
    HitText::Show(ScreenInfo::UsableCentre(), Localization::Translate(Key).value_or(""), 0.5f, 1, root, true);
}
