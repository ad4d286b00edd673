/*
 * Passes requests to SDL, which takes null-terminated strings; a string_view need not end in a
 * null, so each is copied into a std::string first.
 */
#include "app/WindowSystemServices.h"

#include "engine/core/Log.h"

#include <SDL.h>

bool WindowSystemServices::OpenAddress(std::string_view address)
{
    const std::string text(address);
    if (SDL_OpenURL(text.c_str()) != 0) {
        engine::Log::Warning("cannot open " + text + ": " + SDL_GetError());
        return false;
    }
    return true;
}

bool WindowSystemServices::SetClipboardText(std::string_view text)
{
    const std::string copy(text);
    return SDL_SetClipboardText(copy.c_str()) == 0;
}

std::string WindowSystemServices::ClipboardText()
{
    // The caller owns the text SDL returns: it is copied, then released with SDL_free.
    char* text = SDL_GetClipboardText();
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

void WindowSystemServices::SetWindowTitle(std::string_view title)
{
    const std::string copy(title);
    SDL_SetWindowTitle(m_window, copy.c_str());
}
