/*
 * Moves an object by its velocity once per fixed step. Forces from addForce() add up in
 * pendingForce_ until the next fixedUpdate() uses and clears them, while impulses go into the
 * velocity directly.
 */
#include "engine/Body2D.h"

#include <algorithm>

#include "engine/EngineContext.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/GameTime.h"

namespace letrario {

void Body2D::declare(Fields& f) {
    f.choice("bodyType", bodyType, {{"dynamic", Type::Dynamic}, {"kinematic", Type::Kinematic}, {"static", Type::Static}});
    f.number("mass", mass);
    f.number("gravityScale", gravityScale);
    f.number("drag", drag);
    f.number("pixelsPerUnit", pixelsPerUnit);
    f.boolean("simulated", simulated);
    f.vec2("velocity", velocity);
    // Mass is a divisor in addForce() and fixedUpdate(), so a zero or negative value is raised
    // here.
    mass = std::max(mass, 0.0001f);
}

void Body2D::addForce(Vec2 force, ForceMode mode) {
    if (bodyType != Type::Dynamic) return;
    if (mode == ForceMode::Impulse) {
        velocity += force / mass;
    } else {
        pendingForce_ += force;
    }
}

void Body2D::fixedUpdate() {
    if (!simulated || bodyType == Type::Static) {
        pendingForce_ = {};
        return;
    }
    const float dt = static_cast<float>(context().time().fixedDeltaTime());
    if (bodyType == Type::Dynamic) {
        velocity += (pendingForce_ / mass + Vec2{0, kGravity * gravityScale}) * dt;
        // Dividing by 1 + drag × step slows the body without ever reversing it: drag 2 and a step
        // of 0.02 divide the velocity by 1.04.
        if (drag > 0) velocity *= 1.0f / (1.0f + drag * dt);
    }
    pendingForce_ = {};
    RectTransform& r = rect();
    r.setWorldPosition(r.worldPosition() + velocity * (dt * pixelsPerUnit));
}

}  // namespace letrario
