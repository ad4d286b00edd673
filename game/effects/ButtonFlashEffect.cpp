/*
 * Adds, updates and removes a flashing band for an image. The public variants differ only in the
 * colours they hand to Start, which places a FlashBand in the image's parent. No table of bands is
 * kept: the parent's child list is the only record, and FindBand searches it whenever a band is
 * needed.
 */
#include "game/effects/ButtonFlashEffect.h"

#include "engine/ui/GComponent.h"
#include "engine/ui/GImage.h"
#include "game/effects/FlashBand.h"

#include <memory>

namespace {

constexpr engine::Color White { 255, 255, 255, 255 };

void Start(engine::GImage* image, engine::Color flashColor, engine::Color mainColor, int angle, float width,
           float loopTime, int interval)
{
    engine::GComponent* parent = image ? image->Parent() : nullptr;
    if (!parent)
        return;
    // A colour with no alpha leaves the picture's own tint, as the short form asks.
    if (mainColor.a > 0)
        image->SetColor(mainColor);
    const FlashSettings settings { flashColor, angle, width, loopTime, interval };
    // An existing band gets the new settings instead of a second band, so repeated calls do not
    // stack bands on one image.
    if (FlashBand* band = ButtonFlashEffect::FindBand(image)) {
        band->SetSettings(settings);
        return;
    }
    // Inserted right after the image in child order; an image at index 3 gets its band at index 4.
    parent->AddChildAt(std::make_unique<FlashBand>(*image, settings), parent->GetChildIndex(image) + 1);
}

} // namespace

FlashBand* ButtonFlashEffect::FindBand(const engine::GImage* image)
{
    engine::GComponent* parent = image ? image->Parent() : nullptr;
    if (!parent)
        return nullptr;
    // Siblings may carry bands of their own, so the type alone is not enough and the band's image
    // must match too.
    for (const auto& child : parent->Children()) {
        auto* band = dynamic_cast<FlashBand*>(child.get());
        if (band && band->Image() == image)
            return band;
    }
    return nullptr;
}

void ButtonFlashEffect::Reset(engine::GImage* image)
{
    if (!image)
        return;
    // The tint goes back to white even when the image has no band.
    image->SetColor(White);
    if (FlashBand* band = FindBand(image))
        image->Parent()->RemoveChild(band);
}

void ButtonFlashEffect::Flash(engine::GImage* image, engine::Color mainColor, int angle, float width, float loopTime,
                              int interval)
{
    Start(image, White, mainColor, angle, width, loopTime, interval);
}

void ButtonFlashEffect::Flash(engine::GImage* image, int angle, float width, float loopTime, int interval)
{
    // The zero alpha fails Start's test on mainColor, so the image keeps its present tint.
    Start(image, White, { 255, 255, 255, 0 }, angle, width, loopTime, interval);
}

void ButtonFlashEffect::FlashImage(engine::GImage* image, engine::Color flashColor, engine::Color mainColor, int angle,
                                   float width, float loopTime, int interval)
{
    Start(image, flashColor, mainColor, angle, width, loopTime, interval);
}
