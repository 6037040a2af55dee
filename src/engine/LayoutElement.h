// Overrides the sizes a layout group reads from an object (minimum, preferred, flexible).
#pragma once
#include "engine/Component.h"

namespace letrario {

// A negative value means "not set": the group falls back on the object's content.
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;

    void declare(Fields& f) override;
};

}  // namespace letrario
