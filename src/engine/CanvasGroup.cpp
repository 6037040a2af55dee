/*
 * Answers what the groups on an object and its ancestors add up to. Three walks climb from the
 * object to the root with the same stopping rule: alpha multiplies along the way, while for the
 * two flags a single "off" decides the answer.
 */
#include "engine/CanvasGroup.h"

#include "engine/Fields.h"
#include "engine/GameObject.h"

namespace letrario {

void CanvasGroup::declare(Fields& f) {
    f.number("alpha", alpha);
    f.boolean("interactable", interactable);
    f.boolean("blocksRaycasts", blocksRaycasts);
    f.boolean("ignoreParentGroups", ignoreParentGroups);
}

float CanvasGroup::alphaAt(const GameObject& object) {
    float a = 1;
    for (const GameObject* o = &object; o; o = o->parent()) {
        if (!o->hasRole(Component::CanvasGroupRole)) continue;
        bool stop = false;
        for (auto* g : o->getComponents<CanvasGroup>()) {
            // A disabled group counts for nothing: neither its alpha nor its ignoreParentGroups
            // applies.
            if (!g->enabled()) continue;
            a *= g->alpha;
            stop = stop || g->ignoreParentGroups;
        }
        // Tested after the inner loop so that every group on this object still counts. With alpha
        // 0.5 here and 0.5 on the parent the result is 0.25, or 0.5 if this group ignores its
        // parents.
        if (stop) break;
    }
    return a;
}

bool CanvasGroup::interactableAt(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        if (!o->hasRole(Component::CanvasGroupRole)) continue;
        bool stop = false;
        for (auto* g : o->getComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            // This comes before the ignoreParentGroups test, so a group that ignores its parents
            // can still switch off its own branch.
            if (!g->interactable) return false;
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) break;
    }
    return true;
}

bool CanvasGroup::blocksRaycastsAt(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        if (!o->hasRole(Component::CanvasGroupRole)) continue;
        bool stop = false;
        for (auto* g : o->getComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!g->blocksRaycasts) return false;
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) break;
    }
    return true;
}

}  // namespace letrario
