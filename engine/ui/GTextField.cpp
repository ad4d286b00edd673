/*
 * Every setter compares first and then goes through Changed, which rebuilds the coloured spans,
 * drops the cached picture and, where the size could differ, measures again in Relayout. The
 * picture is rasterised late, in Draw, and kept until a setter, a resize, another pixel scale or a
 * new text generation of the context outdates it. Layout and picture each remember the generation
 * they were made with, so a font change is noticed at the next draw.
 */
#include "engine/ui/GTextField.h"

#include "engine/res/Texture.h"
#include "engine/text/TextRasterizer.h"
#include "engine/ui/ColorMarkup.h"
#include "engine/ui/DrawContext.h"
#include "engine/ui/UIContext.h"

namespace engine {

GTextField::GTextField() { SetTouchable(false); }

GTextField::~GTextField() = default;

void GTextField::SetText(std::string text)
{
    if (text == m_text)
        return;
    m_text = std::move(text);
    Changed(true);
}

void GTextField::SetColor(Color color)
{
    if (color == m_color)
        return;
    m_color = color;
    Changed(false);
}

void GTextField::SetFontSize(int size)
{
    if (size == m_style.fontSize)
        return;
    m_style.fontSize = size;
    Changed(true);
}

// Alignment does not alter the measured size, so there is no relayout. The picture is still
// remade, because Render receives the alignment in the style.
void GTextField::SetAlign(TextAlign align)
{
    if (align == m_style.align)
        return;
    m_style.align = align;
    Changed(false);
}

void GTextField::SetVAlign(TextVAlign align)
{
    if (align == m_style.vAlign)
        return;
    m_style.vAlign = align;
    Changed(false);
}

void GTextField::SetBold(bool bold)
{
    if (bold == m_style.bold)
        return;
    m_style.bold = bold;
    Changed(true);
}

void GTextField::SetLineSpacing(int pixels)
{
    if (pixels == m_style.lineSpacing)
        return;
    m_style.lineSpacing = pixels;
    Changed(true);
}

void GTextField::SetOutline(int size, Color color)
{
    if (size == m_style.outlineSize && color == m_style.outlineColor)
        return;
    m_style.outlineSize = size;
    m_style.outlineColor = color;
    Changed(true);
}

void GTextField::SetAutoSize(TextAutoSize autoSize)
{
    if (autoSize == m_autoSize)
        return;
    m_autoSize = autoSize;
    Changed(true);
}

void GTextField::SetMarkup(bool markup)
{
    if (markup == m_markup)
        return;
    m_markup = markup;
    Changed(true);
}

// Call this after the member is assigned: it reads m_text, m_color and m_markup. A colour change
// needs new spans too, since each span carries its own colour.
void GTextField::Changed(bool relayout)
{
    if (m_markup)
        m_spans = ColorMarkup::Parse(m_text, m_color);
    else
        m_spans = m_text.empty() ? std::vector<TextSpan> {} : std::vector<TextSpan> { { m_text, m_color } };
    m_rasterValid = false;
    if (relayout)
        Relayout();
    MarkDirty();
}

// Zero means no wrapping. In Both mode the width is itself a result of measuring, so wrapping at
// it would fold new text at the old text's width.
float GTextField::WrapWidth() const { return m_autoSize == TextAutoSize::Both ? 0.0f : Width(); }

void GTextField::OnContextChanged()
{
    m_rasterValid = false;
    Relayout();
}

void GTextField::Relayout()
{
    UIContext* context = Context();
    TextRasterizer* rasterizer = context ? context->Rasterizer() : nullptr;
    m_layoutGeneration = context ? context->TextGeneration() : 0;
    // With no rasterizer or no text the size is zero, and a Both field shrinks to nothing until
    // OnContextChanged or a setter measures it again.
    if (!rasterizer || m_spans.empty()) {
        m_textSize = {};
    } else {
        TextStyle style = m_style;
        style.language = context->TextLanguage();
        m_textSize = rasterizer->Measure(m_spans, style, WrapWidth());
    }
    // Marks the resize as our own, so that OnSizeChanged does not call back into Relayout in
    // Height mode.
    m_resizing = true;
    if (m_autoSize == TextAutoSize::Both)
        SetSize(m_textSize);
    else if (m_autoSize == TextAutoSize::Height)
        SetSize({ Width(), m_textSize.y });
    m_resizing = false;
}

void GTextField::OnSizeChanged()
{
    if (m_resizing)
        return;
    m_rasterValid = false;
    if (m_autoSize == TextAutoSize::Height)
        Relayout();
}

void GTextField::Draw(const DrawContext& context)
{
    if (m_spans.empty() || !context.rasterizer)
        return;
    const int generation = Context() ? Context()->TextGeneration() : 0;
    // Another font (language) or rasterizer lays the text out anew; the size may follow.
    if (m_layoutGeneration != generation && m_autoSize != TextAutoSize::None)
        Relayout();
    // The scale is part of the key because the picture is made for one number of pixels per unit;
    // reusing it at another would stretch it.
    if (!m_rasterValid || m_rasterScale != context.pixelsPerUnit || m_rasterGeneration != generation) {
        TextStyle style = m_style;
        if (Context())
            style.language = Context()->TextLanguage();
        RasterizedText raster = context.rasterizer->Render(m_spans, style, WrapWidth(), context.pixelsPerUnit);
        m_texture = std::move(raster.texture);
        m_rasterSize = raster.size;
        m_rasterValid = true;
        m_rasterScale = context.pixelsPerUnit;
        m_rasterGeneration = generation;
        ++m_rasterCount;
    }
    if (!m_texture)
        return;
    // Offsets place the picture in the box: width 200 and text 120 give x = 40 centred, 80 at the
    // right. Text wider than the box gives a negative x, so centred text of 260 starts at -30.
    float x = 0.0f;
    if (m_style.align == TextAlign::Center)
        x = (Width() - m_rasterSize.x) * 0.5f;
    else if (m_style.align == TextAlign::Right)
        x = Width() - m_rasterSize.x;
    float y = 0.0f;
    if (m_style.vAlign == TextVAlign::Middle)
        y = (Height() - m_rasterSize.y) * 0.5f;
    else if (m_style.vAlign == TextVAlign::Bottom)
        y = Height() - m_rasterSize.y;
    context.AddImage(m_texture.get(), { x, y, m_rasterSize.x, m_rasterSize.y }, {}, nullptr, { 255, 255, 255, 255 },
                     false, false);
}

} // namespace engine
