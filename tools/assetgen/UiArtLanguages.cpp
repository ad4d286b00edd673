// The language pictures of the language window: a badge with each language's
// own name written in its own script. Item names are the picture names the
// settings and language windows ask for ("英语" ... "越南").

#include "tools/assetgen/UiArtItem.h"

#include <cstdio>

namespace assetgen::uiart {

namespace {

struct Language {
    const char* picture; // item name
    const char* code;    // file name
    const char* ownName; // as its speakers write it
    const char* family;  // a font that covers the script
    unsigned color;
};

// Arabic is given in presentation forms in visual order: the toy text API does
// not shape, so the joined letter forms are spelled out here (العربية).
const Language kLanguages[] = {
    { "英语", "en", "English", "Noto Sans", 0x4A90D9 },
    { "中国简体", "zh_hans", "简体中文", "WenQuanYi Micro Hei", 0xE5534B },
    { "中国繁体", "zh_hant", "繁體中文", "WenQuanYi Micro Hei", 0xD9774B },
    { "俄罗斯", "ru", "Русский", "Noto Sans", 0x5B7FD6 },
    { "法国", "fr", "Français", "Noto Sans", 0x4C6FCC },
    { "西班牙", "es", "Español", "Noto Sans", 0xF0A030 },
    { "日本", "ja", "日本語", "WenQuanYi Micro Hei", 0xE0607E },
    { "阿拉伯", "ar", "\uFE94\uFEF4\uFE91\uFEAE\uFECC\uFEDF\uFE8D", "Noto Sans Arabic", 0x3FA66A },
    { "韩国", "ko", "한국어", "WenQuanYi Micro Hei", 0x5A8FE0 },
    { "葡萄牙", "pt", "Português", "Noto Sans", 0x3E9E5A },
    { "德国", "de", "Deutsch", "Noto Sans", 0x8C6BD6 },
    { "印度尼西亚", "id", "Bahasa Indonesia", "Noto Sans", 0xD9534F },
    { "越南", "vi", "Tiếng Việt", "Noto Sans", 0xE0A228 },
};

void DrawBadge(cairo_t* cr, double w, double h, const Language& lang)
{
    const Rgb base = Hex(lang.color);
    const double x = 6, y = 4, bw = w - 12, bh = h - 16, r = bh / 2;
    SoftShadow(cr, [&](cairo_t* c) { RoundedRect(c, x, y + 4, bw, bh, r); }, 8, 0, 3, palette::kShadow, 0.35);
    RoundedRect(cr, x, y + 5, bw, bh, r);
    SetColor(cr, Darker(base, 0.3));
    cairo_fill(cr);
    RoundedRect(cr, x, y, bw, bh, r);
    FillVertical(cr, Lighter(base, 0.3), base, y, y + bh);
    RoundedRect(cr, x + 3, y + 3, bw - 6, bh - 6, r - 3);
    cairo_set_line_width(cr, 2);
    SetColor(cr, Lighter(base, 0.6), 0.7);
    cairo_stroke(cr);
    Gloss(cr, x + 10, y + 4, bw - 20, bh - 6, r - 6, 0.4);
    TextLook look;
    look.family = lang.family;
    look.size = bh * 0.48;
    look.outline = 2.5;
    look.outlineColor = Darker(base, 0.45);
    look.size = FitTextSize(cr, lang.ownName, look, bw - 2 * r * 0.7);
    CentredText(cr, lang.ownName, w / 2, y + bh / 2, look);
}

} // namespace

std::vector<ArtItem> LanguageArt()
{
    std::vector<ArtItem> items;
    for (const Language& lang : kLanguages) {
        ArtItem item;
        item.name = lang.picture;
        item.file = std::string("art/languages/lang_") + lang.code + ".png";
        item.width = 240;
        item.height = 100;
        item.draw = [lang](cairo_t* cr, double w, double h) { DrawBadge(cr, w, h, lang); };
        items.push_back(std::move(item));
    }
    return items;
}

bool LanguageGlyphsCovered()
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
    cairo_t* cr = cairo_create(surface);
    bool ok = true;
    for (const Language& lang : kLanguages) {
        cairo_select_font_face(cr, lang.family, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_glyph_t* glyphs = nullptr;
        int count = 0;
        cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(cr), 0, 0, lang.ownName, -1, &glyphs, &count,
                                         nullptr, nullptr, nullptr);
        for (int i = 0; i < count; ++i) {
            if (glyphs[i].index == 0) {
                std::fprintf(stderr, "assetgen: the font %s lacks a letter of %s\n", lang.family, lang.ownName);
                ok = false;
                break;
            }
        }
        cairo_glyph_free(glyphs);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return ok;
}

} // namespace assetgen::uiart
