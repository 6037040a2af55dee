/*
 * Carries out the context calls that need the full service types, passing them on to the backend,
 * the assets and the screen.
 */
#include "engine/EngineContext.h"

#include "engine/Assets.h"
#include "engine/Backend.h"
#include "engine/Bitmap.h"
#include "engine/PngWriter.h"
#include "engine/Screen.h"

namespace letrario {

const TextMeasurer& EngineContext::textMeasurer() const { return s_.backend; }

bool EngineContext::captureScreen(Bitmap& out) const { return s_.backend.capture(out); }

bool EngineContext::captureScreen(const std::filesystem::path& file) const {
    Bitmap picture;
    // The file is written only after a successful capture, since && stops at the first false.
    return s_.backend.capture(picture) && PngWriter::write(picture, file);
}

void EngineContext::addMemoryPicture(const std::string& name, const std::vector<std::uint8_t>& png) const {
    // Both services get the same bytes under the same name.
    s_.assets.addMemoryPicture(name, png);
    s_.backend.addMemoryPicture(name, png);
}

void EngineContext::setSleepTimeout(int seconds) const {
    s_.screen.setSleepTimeout(seconds);
    s_.backend.setKeepScreenOn(seconds == Screen::kNeverSleep);
}

}  // namespace letrario
