/*
 * Keeps the tree of objects: each owns its children and components and points back to its parent
 * without owning it. Once an object has a world, changes to activation, order, parent and
 * components are reported to that world or carried out by it; without one, only the local lists
 * change. Role bits are gathered as components are added, so other code can test for a kind of
 * component cheaply.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/CanvasGroup.h"
#include "engine/ContentSizeFitter.h"
#include "engine/Graphic.h"
#include "engine/LayoutElement.h"
#include "engine/LayoutGroup.h"
#include "engine/PointerHandler.h"
#include "engine/RectMask.h"
#include "engine/ScrollView.h"
#include "engine/Selectable.h"
#include "engine/World.h"

namespace letrario {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

// Popping from the back fixes the order, which a vector's own clear() does not promise.
GameObject::~GameObject() {
    // Children go first, then components, in reverse order of creation.
    children_.clear();
    while (!components_.empty()) components_.pop_back();
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (world_) world_->activationChanged(*this);
}

// A request on an ancestor counts too, since destroying it takes the whole subtree along.
bool GameObject::destroyRequested() const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (o->destroyRequested_) return true;
    }
    return false;
}

int GameObject::siblingIndex() const {
    // With neither parent nor world the search runs over the object's own children, where it
    // cannot be, so the answer is -1.
    const auto& list = parent_ ? parent_->children_ : (world_ ? world_->roots() : children_);
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return static_cast<int>(i);
    }
    return -1;
}

void GameObject::setSiblingIndex(int index) {
    if (!parent_) {
        if (world_) world_->setRootIndex(*this, index);
        return;
    }
    auto& list = parent_->children_;
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    if (it == list.end()) return;
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    // The index counts positions after the removal, so it is the final one: in A, B, C, D, moving
    // A to 2 gives B, C, A, D. An index of 99 is clamped to 3, the end, and a negative one to the
    // front.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, std::move(self));
    if (world_) world_->structureChanged();
}

bool GameObject::isDescendantOf(const GameObject* ancestor) const {
    for (const GameObject* o = parent_; o; o = o->parent_) {
        if (o == ancestor) return true;
    }
    return false;
}

GameObject* GameObject::addChild(std::unique_ptr<GameObject> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
    return children_.back().get();
}

// Refuses a move under itself or a descendant, which would make a cycle. Without a world both the
// old and the new parent are needed, because ownership passes from one child list to the other,
// and keepWorldPosition has no effect.
void GameObject::setParent(GameObject* parent, bool keepWorldPosition) {
    if (parent == parent_ || parent == this || (parent && parent->isDescendantOf(this))) return;
    if (world_) {
        world_->reparent(*this, parent, keepWorldPosition);
        return;
    }
    // A tree still being built: move ownership only.
    if (!parent_ || !parent) return;
    auto& list = parent_->children_;
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    parent->addChild(std::move(self));
}

// Each step looks only at direct children and takes the first with that name. The path leaves out
// this object's own name, and an empty path gives null.
GameObject* GameObject::find(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& c : current->children_) {
            if (c->name_ == name) {
                next = c.get();
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return current == this ? nullptr : const_cast<GameObject*>(current);
}

// Starts with the root's name, unlike the paths find() takes: from Canvas, the object at
// "Canvas/Panel/ButtonOK" is found as "Panel/ButtonOK".
std::string GameObject::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

namespace {
unsigned rolesOf(Component& c) {
    unsigned roles = 0;
    if (dynamic_cast<Graphic*>(&c)) roles |= Component::GraphicRole;
    if (dynamic_cast<LayoutGroup*>(&c)) roles |= Component::LayoutGroupRole;
    if (dynamic_cast<LayoutElement*>(&c)) roles |= Component::LayoutElementRole;
    if (dynamic_cast<ContentSizeFitter*>(&c)) roles |= Component::FitterRole;
    if (dynamic_cast<CanvasGroup*>(&c)) roles |= Component::CanvasGroupRole;
    if (dynamic_cast<RectMask*>(&c)) roles |= Component::RectMaskRole;
    if (dynamic_cast<PointerHandler*>(&c)) roles |= Component::PointerRole;
    if (dynamic_cast<Selectable*>(&c)) roles |= Component::SelectableRole;
    if (dynamic_cast<Camera*>(&c)) roles |= Component::CameraRole;
    if (dynamic_cast<ScrollView*>(&c)) roles |= Component::ScrollRole;
    return roles;
}
}  // namespace

// Rebuilt from zero, because two components may share a bit and clearing it for one would hide the
// other.
void GameObject::refreshRoles() {
    roles_ = 0;
    for (const auto& c : components_) roles_ |= c->roles_;
}

Component* GameObject::addComponent(std::unique_ptr<Component> component) {
    component->gameObject_ = this;
    component->roles_ = rolesOf(*component);
    roles_ |= component->roles_;
    components_.push_back(std::move(component));
    Component* c = components_.back().get();
    // Told last, so the world sees the component with its owner and roles already set.
    if (world_) world_->componentAdded(*c);
    return c;
}

}  // namespace letrario
