// A simple 2D body: takes forces and impulses and moves its object under gravity each fixed step.
#pragma once
#include "engine/Component.h"
#include "engine/Vec2.h"

namespace letrario {

// Forces and velocities are in world units (metres); one unit is pixelsPerUnit layout units
// on screen. Each fixed step: v += (forces / mass + gravity × gravityScale) × step; v is damped
// by drag; the object moves by v × step. Kinematic bodies move by their velocity only; static
// ones do not move. There are no collisions.
class Body2D : public Component {
public:
    enum class Type { Dynamic, Kinematic, Static };
    enum class ForceMode { Force, Impulse };
    static constexpr float kGravity = -9.81f;

    Type bodyType = Type::Dynamic;
    float mass = 1;
    float gravityScale = 1;
    float drag = 0;
    float pixelsPerUnit = 100;
    bool simulated = true;
    Vec2 velocity;

    // A force acts during the next fixed step; an impulse changes the velocity at once.
    void addForce(Vec2 force, ForceMode mode = ForceMode::Force);

    void declare(Fields& f) override;

protected:
    void fixedUpdate() override;

private:
    Vec2 pendingForce_;
};

}  // namespace letrario
