// Maps the component type names used in data files to factories and their declared settings.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/Fields.h"

namespace letrario {

class Component;

// Types are registered by hand at start-up (the engine's own with addEngineComponents(), the
// game's next to them), so that nothing depends on the order static objects are built in.
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    template <class T>
    void add(const std::string& name) {
        add(name, typeid(T), [] { return std::make_unique<T>(); });
    }
    void add(const std::string& name, std::type_index type, Factory factory);
    // Image, Text, Button, InputField, ScrollView, RectMask, VerticalLayout, HorizontalLayout,
    // GridLayout, LayoutElement, ContentSizeFitter, CanvasGroup, Camera, AudioSource, Body2D,
    // Animator.
    void addEngineComponents();

    bool has(const std::string& name) const { return factories_.count(name) > 0; }
    // A new component of that type, or nullptr when the name is unknown.
    std::unique_ptr<Component> create(const std::string& name) const;
    // The registered name of a type (the first one, when it has several); "component" otherwise.
    std::string nameOf(std::type_index type) const;
    std::vector<std::string> names() const;
    // The settings and operations a type declares.
    std::vector<Fields::Declared> declared(const std::string& name) const;
    // Gives a component created in code the name of its type.
    void name(Component& component) const;

private:
    std::map<std::string, Factory> factories_;
    std::map<std::type_index, std::string> names_;
};

}  // namespace letrario
