// A picture or a plain (optionally rounded) rectangle, tinted, optionally filled only in part.
#pragma once
#include <string>

#include "engine/Graphic.h"

namespace letrario {

class Image : public Graphic {
public:
    enum class Type { Simple, Filled };

    const std::string& sprite() const { return sprite_; }
    // A picture by resource name; "" draws a plain rectangle in the colour.
    void setSprite(std::string sprite) { sprite_ = std::move(sprite); }
    Type type() const { return type_; }
    void setType(Type type) { type_ = type; }
    float fillAmount() const { return fillAmount_; }
    // Kept within 0 to 1; used when the type is Filled.
    void setFillAmount(float amount);
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod method) { fillMethod_ = method; }
    // Horizontal: 0 fills from the left, 1 from the right. Vertical: 0 from the bottom,
    // 1 from the top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(int origin) { fillOrigin_ = origin; }
    float cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(float radius) { cornerRadius_ = radius; }

    void draw(DrawList& out, const DrawState& state) const override;
    void declare(Fields& f) override;

private:
    std::string sprite_;
    Type type_ = Type::Simple;
    float fillAmount_ = 1;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    float cornerRadius_ = 0;
};

}  // namespace letrario
