// How a component declares the settings it reads from a data file and the operations it offers.
#pragma once
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/CallList.h"
#include "engine/Color.h"
#include "engine/DataNode.h"
#include "engine/GameObject.h"
#include "engine/Vec2.h"

namespace letrario {

// A component's declare(Fields&) names every key it reads, bound to the member it fills:
//     void declare(Fields& f) override {
//         f.text("text", text_);
//         f.number("size", size_);
//         f.component("target", target_);        // a Text on the object at that path
//         f.action("buttonClickAnswer", [this] { buttonClickAnswer(); });
//     }
// When a scene is loaded, each declared key present in the file is checked and copied; a key
// the component does not declare, a value of the wrong kind, a missing picture, sound or
// template, or a path that names no object is an error with the file's line, and the member
// keeps its default. References are set once the whole file is built. The same declaration
// lists a component's settings for documentation and finds its operations for click lists.
class Fields {
public:
    enum class Mode { Read, Describe, FindAction };

    // What the loader provides while reading.
    class Host {
    public:
        virtual ~Host() = default;
        virtual void error(int line, const std::string& message) = 0;
        // `resolve` gets the object at `path` and answers "" or why it does not fit.
        virtual void reference(int line, const std::string& path,
                               std::function<std::string(GameObject*)> resolve) = 0;
        virtual void calls(const DataNode& list, CallList& target) = 0;
        virtual bool hasPicture(const std::string& name) = 0;
        virtual bool hasSound(const std::string& name) = 0;
        virtual bool hasTemplate(const std::string& name) = 0;
        virtual std::string typeName(std::type_index type) = 0;
    };

    struct Declared {
        std::string key;
        std::string kind;
    };

    static Fields reading(const DataNode& object, Host& host) { return Fields(Mode::Read, &object, &host, {}); }
    static Fields describing() { return Fields(Mode::Describe, nullptr, nullptr, {}); }
    static Fields findingAction(std::string name) { return Fields(Mode::FindAction, nullptr, nullptr, std::move(name)); }

    Mode mode() const { return mode_; }
    const std::vector<Declared>& declared() const { return declared_; }
    bool declares(std::string_view key) const;
    const std::optional<Action>& foundAction() const { return found_; }

    // --- settings
    void boolean(std::string_view key, bool& target);
    void integer(std::string_view key, int& target);
    void number(std::string_view key, float& target);
    void text(std::string_view key, std::string& target);
    void texts(std::string_view key, std::vector<std::string>& target);
    // "#RRGGBB" or "#RRGGBBAA", "#" optional.
    void color(std::string_view key, Color& target);
    void vec2(std::string_view key, Vec2& target);
    // A picture, sound or template by resource name; "" means none.
    void sprite(std::string_view key, std::string& target);
    void sprites(std::string_view key, std::vector<std::string>& target);
    void sound(std::string_view key, std::string& target);
    void templateName(std::string_view key, std::string& target);
    // One of a set of words, e.g. {{"left", Align::Left}, {"center", Align::Center}}.
    template <class E>
    void choice(std::string_view key, E& target, std::initializer_list<std::pair<const char*, E>> names);
    // An object by path from the top of the file ("Canvas/Panel/ButtonOK"); null means none.
    void object(std::string_view key, GameObject*& target);
    void objects(std::string_view key, std::vector<GameObject*>& target);
    // The component of type T on the object at a path.
    template <class T>
    void component(std::string_view key, T*& target);
    template <class T>
    void components(std::string_view key, std::vector<T*>& target);
    // A list of {"target": path, "call": operation, "arg": value, "component": type (optional)}.
    void calls(std::string_view key, CallList& target);
    // Anything else: the component reads the value itself and reports with error().
    void custom(std::string_view key, const std::function<void(const DataNode&)>& read);
    void error(const DataNode& at, const std::string& message);

    // --- operations that click lists can call
    void action(std::string_view name, std::function<void()> fn);
    void actionInt(std::string_view name, std::function<void(int)> fn);
    void actionNumber(std::string_view name, std::function<void(float)> fn);
    void actionText(std::string_view name, std::function<void(const std::string&)> fn);
    void actionBool(std::string_view name, std::function<void(bool)> fn);

private:
    Fields(Mode mode, const DataNode* object, Host* host, std::string action)
        : mode_(mode), object_(object), host_(host), actionName_(std::move(action)) {}

    // Records the key; answers its value when reading and present.
    const DataNode* take(std::string_view key, const char* kind);
    bool expect(const DataNode& value, bool ok, const char* what);
    void reference(const DataNode& value, std::function<std::string(GameObject*)> resolve);
    void offer(std::string_view name, Action action);

    Mode mode_;
    const DataNode* object_;
    Host* host_;
    std::string actionName_;
    std::optional<Action> found_;
    std::vector<Declared> declared_;
};

template <class E>
void Fields::choice(std::string_view key, E& target, std::initializer_list<std::pair<const char*, E>> names) {
    const DataNode* v = take(key, "word");
    if (!v || !expect(*v, v->isText(), "a text")) return;
    std::string known;
    for (const auto& [name, value] : names) {
        if (v->asText() == name) {
            target = value;
            return;
        }
        known += known.empty() ? "" : ", ";
        known += name;
    }
    error(*v, "\"" + v->asText() + "\" is not one of: " + known);
}

template <class T>
void Fields::component(std::string_view key, T*& target) {
    const DataNode* v = take(key, "component");
    if (!v || v->isNull()) return;
    if (!expect(*v, v->isText(), "a path")) return;
    T** slot = &target;
    std::string typeName = host_->typeName(typeid(T));
    reference(*v, [slot, typeName](GameObject* o) -> std::string {
        T* c = o->getComponent<T>();
        if (!c) return "has no " + typeName;
        *slot = c;
        return {};
    });
}

template <class T>
void Fields::components(std::string_view key, std::vector<T*>& target) {
    const DataNode* v = take(key, "list of components");
    if (!v || !expect(*v, v->isList(), "a list of paths")) return;
    target.assign(v->items().size(), nullptr);
    std::string typeName = host_->typeName(typeid(T));
    for (size_t i = 0; i < v->items().size(); ++i) {
        const DataNode& item = v->items()[i];
        if (!expect(item, item.isText(), "a path")) continue;
        T** slot = &target[i];
        reference(item, [slot, typeName](GameObject* o) -> std::string {
            T* c = o->getComponent<T>();
            if (!c) return "has no " + typeName;
            *slot = c;
            return {};
        });
    }
}

}  // namespace letrario
