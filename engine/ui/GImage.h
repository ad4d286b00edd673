#pragma once
// GImage: a picture: a package image (with its nine-slice borders) or a
// texture given by code, tinted and flipped.

#include "engine/ui/GObject.h"

#include <memory>

namespace engine {

class PackageItem;
class Texture;

enum class FlipType { None, Horizontal, Vertical, Both };

class GImage : public GObject {
public:
    GImage();
    ~GImage() override;

    // Shows a package image; the size becomes the image's when `fitSize`.
    void SetItem(std::shared_ptr<PackageItem> item, bool fitSize = false);
    PackageItem* Item() const { return m_item.get(); }
    // Shows a texture owned by someone else (it must outlive this image's use of it).
    void SetTexture(Texture* texture, bool fitSize = false);
    Texture* GetTexture() const;

    Color GetColor() const { return m_color; }
    void SetColor(Color color);
    FlipType Flip() const { return m_flip; }
    void SetFlip(FlipType flip);

    void Draw(const DrawContext& context) override;

private:
    std::shared_ptr<PackageItem> m_item;
    Texture* m_texture = nullptr;
    Color m_color { 255, 255, 255, 255 };
    FlipType m_flip = FlipType::None;
};

} // namespace engine
