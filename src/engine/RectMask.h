// Clips the drawing of an object's children, and the pointer, to the object's rectangle.
#pragma once
#include "engine/Component.h"

namespace letrario {

class RectMask : public Component {};

}  // namespace letrario
