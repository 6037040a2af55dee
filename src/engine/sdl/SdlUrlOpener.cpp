#include "engine/sdl/SdlUrlOpener.h"

#include "engine/sdl/SdlBackend.h"

namespace letrario {

bool SdlUrlOpener::launch(const std::string& url) { return backend_.openUrl(url); }

}  // namespace letrario
