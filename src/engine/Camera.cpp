/*
 * Binds a camera's settings to data-file fields; the viewport needs its own reader because it is a
 * list.
 */
#include "engine/Camera.h"

#include "engine/Fields.h"

namespace letrario {

void Camera::setViewport(float x, float y, float width, float height) {
    viewportX = x;
    viewportY = y;
    viewportWidth = width;
    viewportHeight = height;
}

void Camera::declare(Fields& f) {
    f.color("backgroundColor", backgroundColor);
    f.custom("viewport", [&](const DataNode& v) {
        // The list is checked whole before anything is stored, so a bad one leaves the old
        // viewport untouched. The size test also guards the indexing below. For example, [0, 0.5,
        // 1, 0.5] is the top half of the window.
        bool ok = v.isList() && v.items().size() == 4;
        for (size_t i = 0; ok && i < 4; ++i) ok = v.items()[i].isNumber();
        if (!ok) {
            f.error(v, "expected a list of four numbers [x, y, width, height]");
            return;
        }
        setViewport(static_cast<float>(v.items()[0].asNumber()), static_cast<float>(v.items()[1].asNumber()),
                    static_cast<float>(v.items()[2].asNumber()), static_cast<float>(v.items()[3].asNumber()));
    });
    f.number("depth", depth);
    f.choice("clearFlags", clearFlags, {{"solidColor", ClearFlags::SolidColor}, {"nothing", ClearFlags::Nothing}});
    f.integer("cullingMask", cullingMask);
}

}  // namespace letrario
