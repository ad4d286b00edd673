#pragma once
// GTextField: a text, optionally with [color=#RRGGBB] markup, drawn through
// the context's TextRasterizer. The picture is made again only when the
// text, its style, its box or the window scale change.
//
// Auto size Both: the field takes the text's size (no wrapping). Height: the
// width is fixed, lines wrap, the height follows. None: a fixed box, lines wrap.

#include "engine/text/TextTypes.h"
#include "engine/ui/GObject.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture;

enum class TextAutoSize { Both, Height, None };

class GTextField : public GObject {
public:
    GTextField();
    ~GTextField() override;

    const std::string& Text() const { return m_text; }
    void SetText(std::string text);
    // The spans the text draws as (markup applied).
    const std::vector<TextSpan>& Spans() const { return m_spans; }

    Color GetColor() const { return m_color; }
    void SetColor(Color color);
    int FontSize() const { return m_style.fontSize; }
    void SetFontSize(int size);
    void SetAlign(TextAlign align);
    void SetVAlign(TextVAlign align);
    void SetBold(bool bold);
    void SetLineSpacing(int pixels);
    void SetOutline(int size, Color color);
    const TextStyle& Style() const { return m_style; }
    TextAutoSize AutoSize() const { return m_autoSize; }
    void SetAutoSize(TextAutoSize autoSize);
    bool Markup() const { return m_markup; }
    void SetMarkup(bool markup);

    // Size of the laid-out text in design units (measured through the current context).
    Vec2 TextSize() const { return m_textSize; }
    // How many times the text was rasterised (tests watch for needless work).
    int RasterCount() const { return m_rasterCount; }

    void Draw(const DrawContext& context) override;

protected:
    void OnSizeChanged() override;
    void OnContextChanged() override;

private:
    void Changed(bool relayout);
    void Relayout();
    float WrapWidth() const;

    std::string m_text;
    std::vector<TextSpan> m_spans;
    Color m_color { 0, 0, 0, 255 };
    TextStyle m_style;
    TextAutoSize m_autoSize = TextAutoSize::Both;
    bool m_markup = true;
    Vec2 m_textSize;
    bool m_resizing = false;
    int m_layoutGeneration = -1;

    std::unique_ptr<Texture> m_texture;
    Vec2 m_rasterSize;
    bool m_rasterValid = false;
    float m_rasterScale = 0.0f;
    int m_rasterGeneration = -1;
    int m_rasterCount = 0;
};

} // namespace engine
