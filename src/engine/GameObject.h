// An object of a scene: name, tag, active flag, parent, ordered children, components and rectangle.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/RectTransform.h"
#include "engine/Weak.h"

namespace letrario {

class World;

class GameObject {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }

    bool activeSelf() const { return activeSelf_; }
    // Active itself and every ancestor active.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Acts at once: awake()/onEnable() or onDisable() of the components concerned (see Component).
    void setActive(bool active);
    // World::destroy() was asked for this object or an ancestor.
    bool destroyRequested() const;

    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    size_t childCount() const { return children_.size(); }
    GameObject* child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    int siblingIndex() const;
    void setSiblingIndex(int index);
    // Moves this object under another parent (nullptr: to the top of the scene), last among its
    // children. With keepWorldPosition the pivot stays where it is on screen.
    void setParent(GameObject* parent, bool keepWorldPosition = true);
    bool isDescendantOf(const GameObject* ancestor) const;
    // Adds a child while a tree is being built, before it joins a world (World::adopt adds one
    // to a live tree).
    GameObject* addChild(std::unique_ptr<GameObject> child);

    // A child by name, or a path of names below this object ("ImageBackground/ButtonOK");
    // inactive objects are found too.
    GameObject* find(std::string_view path) const;
    // The names from the top of the scene down to this object, joined by "/".
    std::string path() const;

    // --- components
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    Component* addComponent(std::unique_ptr<Component> component);
    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        return static_cast<T*>(addComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    // Components whose removal was requested still answer until it is applied.
    template <class T>
    T* getComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return out;
    }
    // This object first, then its descendants in hierarchy order.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (const auto& c : children_) {
            if (T* t = c->getComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collect<T>(out, includeInactive);
        return out;
    }
    // This object first, then its ancestors.
    template <class T>
    T* getComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_) {
            if (T* t = o->getComponent<T>()) return t;
        }
        return nullptr;
    }

    // The roles of its components together (see Component::Role).
    bool hasRole(unsigned role) const { return (roles_ & role) != 0; }
    // The first component with a role, as T (a type that derives from Component alone).
    template <class T>
    T* componentWithRole(unsigned role) const {
        if (!(roles_ & role)) return nullptr;
        for (const auto& c : components_) {
            if (c->roles() & role) return static_cast<T*>(c.get());
        }
        return nullptr;
    }

    RectTransform& rect() { return rect_; }
    const RectTransform& rect() const { return rect_; }
    // The world this object lives in; nullptr while it is being built from data.
    World* world() const { return world_; }
    std::weak_ptr<char> lifetime() const { return lifetime_.watch(); }

private:
    friend class World;
    void refreshRoles();

    template <class T>
    void collect(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        for (const auto& c : children_) c->template collect<T>(out, includeInactive);
    }

    std::string name_;
    std::string tag_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // set when the object joins a world
    bool destroyRequested_ = false;
    GameObject* parent_ = nullptr;
    World* world_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    unsigned roles_ = 0;
    RectTransform rect_;
    Lifetime lifetime_;
};

}  // namespace letrario
