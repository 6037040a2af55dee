// Fades a whole branch of objects and can make it ignore the pointer or stop it reacting.
#pragma once
#include "engine/Component.h"

namespace letrario {

class GameObject;

class CanvasGroup : public Component {
public:
    float alpha = 1;
    // Off: the branch's widgets do not react (buttons show as disabled).
    bool interactable = true;
    // Off: the pointer goes through the branch to whatever lies beneath.
    bool blocksRaycasts = true;
    // The groups above this one no longer count for this branch.
    bool ignoreParentGroups = false;

    void declare(Fields& f) override;

    // The product of the alphas of the groups on this object and above.
    static float alphaAt(const GameObject& object);
    static bool interactableAt(const GameObject& object);
    static bool blocksRaycastsAt(const GameObject& object);
};

}  // namespace letrario
