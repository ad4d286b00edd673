/*
 * Supplies one shared table that tests loop over to run the same checks for each language,
 * choosing fonts by name or code and drawing the text. A row added here joins all those loops.
 */
#pragma once
// A natural short sentence in each of the game's 13 languages.

#include <string>
#include <vector>

namespace engine {

struct LanguageSample {
    std::string language; // the game's language name
    // Tests compare this exactly with the code FontLibrary returns, so zh-CHS cannot be respelled
    // here as zh-Hans.
    std::string code;     // its locale code
    std::string text;
};

// The table is built on the first call and then shared: an inline function has one static for all
// source files that include the header.
inline const std::vector<LanguageSample>& LanguageSamples()
{
    static const std::vector<LanguageSample> samples = {
        { "English", "en", "Welcome back! Tap two pieces to swap them." },
        { "ChineseSimplified", "zh-CHS", "欢迎回来！点击两块拼图即可交换位置。" },
        { "ChineseTraditional", "zh-TW", "歡迎回來！點擊兩塊拼圖即可交換位置。" },
        { "Russian", "ru", "С возвращением! Нажмите на две детали, чтобы поменять их местами." },
        { "French", "fr", "Bon retour ! Touchez deux pièces pour les échanger — c’est facile." },
        { "Spanish", "es", "¡Bienvenido de nuevo! Toca dos piezas para intercambiarlas." },
        { "Japanese", "ja", "おかえりなさい！ピースを２つタップして入れ替えよう。" },
        { "Arabic", "ar", "مرحبًا بعودتك! اضغط على قطعتين لتبديلهما — المستوى 12." },
        { "Korean", "ko", "다시 오신 것을 환영합니다! 두 조각을 눌러 바꾸세요." },
        { "Portuguese", "pt", "Bem-vindo de volta! Toque em duas peças para trocá-las." },
        { "German", "de", "Willkommen zurück! Tippe auf zwei Teile, um sie zu tauschen." },
        { "Indonesian", "id", "Selamat datang kembali! Ketuk dua kepingan untuk menukarnya." },
        { "Vietnamese", "vi", "Chào mừng trở lại! Chạm vào hai mảnh ghép để đổi chỗ chúng." },
    };
    return samples;
}

} // namespace engine
