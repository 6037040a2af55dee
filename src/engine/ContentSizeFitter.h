// Sizes an object to what its layout group or text needs (a scroll view's growing content).
#pragma once
#include "engine/Component.h"

namespace letrario {

class ContentSizeFitter : public Component {
public:
    enum class Fit { Unconstrained, MinSize, PreferredSize };
    Fit horizontalFit = Fit::Unconstrained;
    Fit verticalFit = Fit::Unconstrained;

    void declare(Fields& f) override;
};

}  // namespace letrario
