#pragma once
// GLoader: shows a package image by address (ui://Package/item) or a texture
// given by code, placed in its box by a fill mode and an alignment.

#include "engine/text/TextTypes.h"
#include "engine/ui/GObject.h"

#include <memory>
#include <string>

namespace engine {

class PackageItem;
class Texture;

enum class LoaderFill {
    None,  // the picture's own size
    Fit,   // as large as fits, keeping the aspect
    Fill,  // stretched to the box
    Cover  // covers the box, keeping the aspect (cropped by the box)
};

class GLoader : public GObject {
public:
    GLoader();
    ~GLoader() override;

    const std::string& URL() const { return m_url; }
    // An address of the current context's packages, or an empty string to clear.
    // Set while the loader is shown on the root, the picture starts decoding
    // on the workers at once.
    void SetURL(std::string url);
    // The package image the address names, or null.
    PackageItem* Item() const { return m_item.get(); }
    // A texture owned by someone else; clears the address.
    void SetTexture(Texture* texture);
    Texture* GetTexture() const;
    void Clear() { SetURL({}); }

    LoaderFill Fill() const { return m_fill; }
    void SetFill(LoaderFill fill);
    void SetAlign(TextAlign align, TextVAlign vAlign);
    Color GetColor() const { return m_color; }
    void SetColor(Color color);
    // Where the picture lies in the box, in this object's space.
    RectF ContentRect() const;

    void Draw(const DrawContext& context) override;

private:
    std::string m_url;
    std::shared_ptr<PackageItem> m_item;
    Texture* m_texture = nullptr;
    LoaderFill m_fill = LoaderFill::None;
    TextAlign m_align = TextAlign::Left;
    TextVAlign m_vAlign = TextVAlign::Top;
    Color m_color { 255, 255, 255, 255 };
};

} // namespace engine
