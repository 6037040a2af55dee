/*
 * Drives an engine over a null backend by queueing input events and then running frames by hand.
 * Pointer operations resolve a path to an active object, take the pixel at its centre and test
 * what a raycast hits there before any event is handled. Their result therefore tells where the
 * pointer landed, not what the scene did in response; the events are sent even when something else
 * covers the object.
 */
#include "engine/HeadlessDriver.h"

#include <cmath>

#include "engine/InputField.h"
#include "engine/Logs.h"
#include "engine/Text.h"

namespace letrario {

// The engine is built last, from the other members, and is declared last too, so it is destroyed
// before them.
HeadlessDriver::HeadlessDriver(std::filesystem::path resources, Vec2 window, const std::filesystem::path& settingsFile)
    : backend_(window), settings_(settingsFile.empty() ? SettingsStore::inMemory() : SettingsStore::open(settingsFile)) {
    registry_.addEngineComponents();
    AppInfo app = AppInfo::forThisBuild(std::move(resources), std::filesystem::temp_directory_path());
    engine_ = std::make_unique<Engine>(backend_, *settings_, urls_, registry_, std::move(app));
}

HeadlessDriver::~HeadlessDriver() = default;

bool HeadlessDriver::loadScene(const std::string& name) {
    const bool ok = world().loadSceneNow(name);
    if (ok) engine_->frame(0);  // draws the first picture; start() comes with the next frame
    return ok;
}

void HeadlessDriver::advanceFrames(int frames, double frameSeconds) {
    for (int i = 0; i < frames; ++i) engine_->frame(frameSeconds);
}

void HeadlessDriver::advanceSeconds(double seconds) {
    if (seconds <= 0) return;
    // Rounds up, then stretches the frames evenly: 0.11 s is 6.6 frames, so 7 run of about 0.0157
    // s each. The tolerance stops a whole number of frames from gaining one by rounding.
    const int frames = static_cast<int>(std::ceil(seconds / kFrame - 1e-9));
    advanceFrames(frames, seconds / frames);
}

GameObject* HeadlessDriver::find(const std::string& path) const {
    // A bare name gets a leading slash, so "Canvas" is looked up as "/Canvas"; a path that already
    // has a slash is passed unchanged.
    return engine_->world().find(path.find('/') == std::string::npos ? "/" + path : path, true);
}

std::string HeadlessDriver::text(const std::string& path) const {
    GameObject* o = find(path);
    if (!o) return {};
    if (auto* t = o->getComponent<Text>()) return t->text();
    // Asked before the children, so that a Text inside the field does not answer for it.
    if (auto* field = o->getComponent<InputField>()) return field->text();
    if (auto* t = o->getComponentInChildren<Text>(true)) return t->text();
    return {};
}

bool HeadlessDriver::isActive(const std::string& path) const {
    GameObject* o = find(path);
    return o && o->activeInHierarchy();
}

Vec2 HeadlessDriver::screenPointOf(const GameObject& object) {
    // Layout runs first so that the centre is read from up-to-date rectangles.
    world().layout();
    return world().screenFit().toScreen(object.rect().worldCenter());
}

bool HeadlessDriver::reaches(const GameObject& target, Vec2 pixel) {
    GameObject* hit = world().events().raycast(world().screenFit().toLayout(pixel));
    // A hit on a descendant counts, as when a button's label lies under the pointer.
    return hit && (hit == &target || hit->isDescendantOf(&target));
}

// On failure it logs the reason and leaves `pixel` unset, so callers must check the returned
// pointer first.
GameObject* HeadlessDriver::pointTarget(const std::string& path, Vec2& pixel) {
    GameObject* o = find(path);
    if (!o) {
        Logs::device("headless driver: no object at \"" + path + "\"");
        return nullptr;
    }
    if (!o->activeInHierarchy()) {
        Logs::device("headless driver: \"" + path + "\" is not active");
        return nullptr;
    }
    pixel = screenPointOf(*o);
    return o;
}

bool HeadlessDriver::click(const std::string& path) {
    Vec2 pixel;
    GameObject* o = pointTarget(path, pixel);
    if (!o) return false;
    // Tested before the frame runs, because handling the click may move, hide or destroy the
    // object.
    const bool landed = reaches(*o, pixel);
    backend_.queue(InputEvent::pointer(InputEvent::Type::PointerMove, pixel));
    backend_.queue(InputEvent::pointer(InputEvent::Type::PointerDown, pixel));
    backend_.queue(InputEvent::pointer(InputEvent::Type::PointerUp, pixel));
    advanceFrames(1);
    return landed;
}

bool HeadlessDriver::pointerDown(const std::string& path) {
    Vec2 pixel;
    GameObject* o = pointTarget(path, pixel);
    if (!o) return false;
    const bool landed = reaches(*o, pixel);
    backend_.queue(InputEvent::pointer(InputEvent::Type::PointerDown, pixel));
    advanceFrames(1);
    return landed;
}

bool HeadlessDriver::pointerUp(const std::string& path) {
    Vec2 pixel;
    GameObject* o = pointTarget(path, pixel);
    if (!o) return false;
    const bool landed = reaches(*o, pixel);
    backend_.queue(InputEvent::pointer(InputEvent::Type::PointerUp, pixel));
    advanceFrames(1);
    return landed;
}

bool HeadlessDriver::drag(const std::string& fromPath, const std::string& toPath, int steps) {
    Vec2 from, to;
    GameObject* a = pointTarget(fromPath, from);
    GameObject* b = pointTarget(toPath, to);
    // Both ends are resolved before the press, so a missing one sends no events. The end point
    // stays fixed even if the target moves during the drag.
    if (!a || !b) return false;
    const bool landed = reaches(*a, from);
    backend_.queue(InputEvent::pointer(InputEvent::Type::PointerDown, from));
    advanceFrames(1);
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i) {
        // With 5 steps k runs 0.2, 0.4 and so on to 1, so the last move is already at the release
        // point. Press and release add a frame each, 7 in all.
        const float k = static_cast<float>(i) / static_cast<float>(steps);
        backend_.queue(InputEvent::pointer(InputEvent::Type::PointerMove, from + (to - from) * k));
        advanceFrames(1);
    }
    backend_.queue(InputEvent::pointer(InputEvent::Type::PointerUp, to));
    advanceFrames(1);
    return landed;
}

void HeadlessDriver::type(const std::string& utf8) {
    backend_.queue(InputEvent::typed(utf8));
    advanceFrames(1);
}

void HeadlessDriver::pressKey(Key key, bool shift) {
    backend_.queue(InputEvent::keyEvent(InputEvent::Type::KeyDown, key, shift));
    backend_.queue(InputEvent::keyEvent(InputEvent::Type::KeyUp, key, shift));
    // A real keyboard types the space as text too.
    if (key == Key::Space) backend_.queue(InputEvent::typed(" "));
    advanceFrames(1);
}

bool HeadlessDriver::screenshot(const std::filesystem::path& file) { return context().captureScreen(file); }

}  // namespace letrario
