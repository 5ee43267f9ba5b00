// Opening web pages through SDL.
#include "engine/sdl/SdlApplication.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

bool SdlApplication::OpenURL(const std::string& url) {
    opened_.push_back(url);
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning("Could not open " + url + ": " + SDL_GetError());
    return false;
}

}  // namespace engine
