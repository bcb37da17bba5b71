/*
 * Opens a link through SDL and turns its zero-on-success result into true, logging SDL's error
 * text otherwise.
 */
#include "platform/os/SdlUrlOpener.h"

#include "platform/core/Log.h"

#include <SDL.h>

namespace Platform
{

bool SdlUrlOpener::Launch(const std::string& url)
{
    if (SDL_OpenURL(url.c_str()) == 0)
        return true;
    Log::Warning(std::string("Could not open the link: ") + SDL_GetError());
    return false;
}

}  // namespace Platform
