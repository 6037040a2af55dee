// The one instance of a component kind in the running scene, found or made on demand.
#pragma once
#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/EngineContext.h"
#include "engine/GameObject.h"
#include "engine/Logs.h"
#include "engine/Weak.h"
#include "engine/World.h"

namespace letrario {

// Singleton<T>::instance(world) answers the remembered component while it is alive. Otherwise
// it looks for live (active) components of kind T in the scene: exactly one is remembered and
// answered; more than one writes "You have more than one <kind> in the scene. You only need 1,
// it's a singleton!" and removes all their objects; then, as when there is none, a new object
// named after the kind is created with the component, remembered and answered. The kind's
// name is the one T is registered under.
template <class T>
class Singleton {
public:
    static T* instance(World& world) {
        if (T* t = remembered_.get(); t && t->gameObject().world() == &world) return t;
        std::vector<T*> found = world.findComponents<T>();
        std::erase_if(found, [](T* t) { return t->gameObject().destroyRequested(); });
        if (found.size() == 1) {
            remembered_ = found.front();
            return found.front();
        }
        const std::string kind = world.context().registry().nameOf(typeid(T));
        if (found.size() > 1) {
            Logs::error("You have more than one " + kind + " in the scene. You only need 1, it's a singleton!");
            for (T* t : found) world.destroy(&t->gameObject());
        }
        GameObject* object = world.createObject(kind);
        T* made = object->template addComponent<T>();
        remembered_ = made;
        return made;
    }
    // The remembered instance, if it is alive; never creates one.
    static T* current() { return remembered_.get(); }

private:
    static inline Weak<T> remembered_;
};

}  // namespace letrario
