#include "engine/res/Texture.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

Texture::~Texture()
{
    if (gpuHandle && gpuDeleter)
        gpuDeleter(gpuHandle);
    if (m_surface)
        SDL_FreeSurface(m_surface);
}

std::unique_ptr<Texture> Texture::FromSurface(SDL_Surface* surface)
{
    if (!surface)
        return nullptr;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        if (!converted)
            return nullptr;
        surface = converted;
    }
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
    return std::unique_ptr<Texture>(new Texture(surface));
}

std::unique_ptr<Texture> Texture::Create(int width, int height)
{
    if (width <= 0 || height <= 0)
        return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return nullptr;
    SDL_FillRect(surface, nullptr, 0);
    return FromSurface(surface);
}

std::unique_ptr<Texture> Texture::Load(const std::string& file)
{
    SDL_Surface* surface = IMG_Load(file.c_str());
    if (!surface) {
        Log::Warning("image load failed: " + file + " (" + IMG_GetError() + ")");
        return nullptr;
    }
    return FromSurface(surface);
}

int Texture::Width() const { return m_surface ? m_surface->w : 0; }
int Texture::Height() const { return m_surface ? m_surface->h : 0; }

} // namespace engine
