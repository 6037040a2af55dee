/*
 * Builds components from their data-file names and finds a name back from a C++ type. add() fills
 * two maps: create() and declared() go through the factories, nameOf() and name() through the type
 * names. A lookup knows only what was registered before it.
 */
#include "engine/ComponentRegistry.h"

#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Body2D.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/CanvasGroup.h"
#include "engine/Component.h"
#include "engine/ContentSizeFitter.h"
#include "engine/GridLayout.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/LayoutElement.h"
#include "engine/LinearLayout.h"
#include "engine/RectMask.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"

namespace letrario {

void ComponentRegistry::add(const std::string& name, std::type_index type, Factory factory) {
    factories_[name] = std::move(factory);
    // emplace keeps the first name a type was given, while the line above replaces an earlier
    // factory of the same name.
    names_.emplace(type, name);
}

void ComponentRegistry::addEngineComponents() {
    add<Image>("Image");
    add<Text>("Text");
    add<Button>("Button");
    add<InputField>("InputField");
    add<ScrollView>("ScrollView");
    add<RectMask>("RectMask");
    // Both layouts share one type, so nameOf() answers "VerticalLayout" for LinearLayout, the
    // first name registered.
    add("VerticalLayout", typeid(LinearLayout), [] { return std::make_unique<LinearLayout>(true); });
    add("HorizontalLayout", typeid(LinearLayout), [] { return std::make_unique<LinearLayout>(false); });
    add<GridLayout>("GridLayout");
    add<LayoutElement>("LayoutElement");
    add<ContentSizeFitter>("ContentSizeFitter");
    add<CanvasGroup>("CanvasGroup");
    add<Camera>("Camera");
    add<AudioSource>("AudioSource");
    add<Body2D>("Body2D");
    add<Animator>("Animator");
}

std::unique_ptr<Component> ComponentRegistry::create(const std::string& name) const {
    auto it = factories_.find(name);
    if (it == factories_.end()) return nullptr;
    auto c = it->second();
    // Set here because nameOf() could not tell "HorizontalLayout" from "VerticalLayout"; name()
    // leaves a filled name alone.
    c->typeName_ = name;
    return c;
}

std::string ComponentRegistry::nameOf(std::type_index type) const {
    auto it = names_.find(type);
    return it == names_.end() ? "component" : it->second;
}

std::vector<std::string> ComponentRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& [name, factory] : factories_) out.push_back(name);
    return out;
}

std::vector<Fields::Declared> ComponentRegistry::declared(const std::string& name) const {
    // Asks a throwaway instance that belongs to no object, so declare() must not use gameObject().
    auto c = create(name);
    if (!c) return {};
    Fields f = Fields::describing();
    c->declare(f);
    return f.declared();
}

void ComponentRegistry::name(Component& component) const {
    // typeid on the reference gives the derived type, not Component.
    if (component.typeName_.empty()) component.typeName_ = nameOf(typeid(component));
}

}  // namespace letrario
