// A camera: background colour, the part of the window it paints (viewport) and its depth.
#pragma once
#include "engine/Color.h"
#include "engine/Component.h"

namespace letrario {

// Cameras paint their backgrounds in order of depth (lowest first). The screens are drawn in
// the viewport of the main camera: the one on an object tagged "MainCamera", or else the first
// active camera whose culling mask is not empty; without a camera, in the whole window.
class Camera : public Component {
public:
    enum class ClearFlags { SolidColor, Nothing };

    Color backgroundColor{0, 0, 0, 1};
    // Fractions of the window, from its bottom-left corner.
    float viewportX = 0, viewportY = 0, viewportWidth = 1, viewportHeight = 1;
    float depth = 0;
    ClearFlags clearFlags = ClearFlags::SolidColor;
    int cullingMask = -1;

    void setViewport(float x, float y, float width, float height);
    void declare(Fields& f) override;
};

}  // namespace letrario
