/*
 * Builds trees of game objects with their components from parsed scene and template files. The
 * loader reads a file into a DataNode and hands it to a SceneUnit, which creates the objects first
 * and keeps references and calls between them in queues, to be resolved by path once the whole
 * tree stands. A template used inside a file is built by a nested unit with queues of its own but
 * the same error list. Mistakes in the data are collected as messages with file and line, and
 * building goes on where it can, so one load can report many of them.
 */
#include "engine/SceneLoader.h"

#include <fstream>
#include <functional>
#include <sstream>

#include "engine/Assets.h"
#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"

namespace letrario {
namespace {

// Fills the anchors only; pivot, position and size keep their values.
struct Preset {
    const char* name;
    Vec2 min, max;
};
constexpr Preset kPresets[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}},      {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},            {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},             {"topLeft", {0, 1}, {0, 1}},
    {"topRight", {1, 1}, {1, 1}},                {"bottomLeft", {0, 0}, {0, 0}},
    {"bottomRight", {1, 0}, {1, 0}},             {"stretch", {0, 0}, {1, 1}},
    {"stretchHorizontal", {0, 0.5f}, {1, 0.5f}}, {"stretchVertical", {0.5f, 0}, {0.5f, 1}},
    {"stretchTop", {0, 1}, {1, 1}},              {"stretchBottom", {0, 0}, {1, 0}},
};

// Lists the settings a component reads, for the unknown-setting message; operations are left out
// because they are called, not set.
std::string joinKeys(const std::vector<Fields::Declared>& declared) {
    std::string out;
    for (const auto& d : declared) {
        if (d.kind == "operation") continue;
        out += out.empty() ? "" : ", ";
        out += d.key;
    }
    return out.empty() ? "none" : out;
}

// The indexes follow the order of the alternatives in Action, as does the switch in resolveCall().
// A new alternative needs a case in both: here it would be described as "true or false", and there
// it would fit no argument.
const char* argumentKind(const Action& a) {
    switch (a.index()) {
        case 0: return "no argument";
        case 1: return "a whole number";
        case 2: return "a number";
        case 3: return "a text";
        default: return "true or false";
    }
}

}  // namespace

// One file being built: its objects, its pending references, its errors.
class SceneUnit : public Fields::Host {
public:
    // The error list belongs to the caller and is shared with nested units, so messages from
    // templates land among those of the file that uses them.
    SceneUnit(SceneLoader& loader, std::string file, std::vector<std::string>& errors)
        : loader_(loader), file_(std::move(file)), errors_(errors) {}

    void error(int line, const std::string& message) override {
        errors_.push_back(file_ + ":" + std::to_string(line) + ": " + message);
    }
    // Queued, because the path may lead to an object that is not built yet. The callback gets the
    // object found and returns what is wrong with it, or an empty text when it fits.
    void reference(int line, const std::string& path, std::function<std::string(GameObject*)> resolve) override {
        refs_.push_back({line, path, std::move(resolve)});
    }
    // Keeps bare pointers to the data and to the list being filled, so both must stay where they
    // are until resolve() has run.
    void calls(const DataNode& list, CallList& target) override {
        for (const auto& item : list.items()) calls_.push_back({&item, &target});
    }
    bool hasPicture(const std::string& name) override { return loader_.assets_.hasPicture(name); }
    bool hasSound(const std::string& name) override { return loader_.assets_.hasSound(name); }
    bool hasTemplate(const std::string& name) override { return loader_.assets_.hasTemplate(name); }
    std::string typeName(std::type_index type) override { return loader_.registry_.nameOf(type); }

    // Returns whatever could be built, even when errors were added; the caller has to look at the
    // error list to know whether the result is complete.
    std::vector<std::unique_ptr<GameObject>> buildRoots(const DataNode& root, bool isTemplate) {
        std::vector<std::unique_ptr<GameObject>> roots;
        if (!root.isObject()) {
            error(root.line(), "expected an object with \"objects\"");
            return roots;
        }
        const DataNode* objects = nullptr;
        for (const auto& m : root.members()) {
            if (m.key == "objects") {
                objects = &m.value;
            } else {
                error(m.keyLine, "unknown key \"" + m.key + "\" (a file holds only \"objects\")");
            }
        }
        if (!objects || !objects->isList()) {
            error(objects ? objects->line() : root.line(), "expected \"objects\": a list of objects");
            return roots;
        }
        // Reported, but building goes on: of three objects in a template, the first one that can
        // be built is used.
        if (isTemplate && objects->items().size() != 1) {
            error(objects->line(), "a template holds exactly one object, not " + std::to_string(objects->items().size()));
        }
        for (const auto& item : objects->items()) {
            if (auto o = buildObject(item)) roots.push_back(std::move(o));
            if (isTemplate && !roots.empty()) break;
        }
        // Comes last, so a path may name an object that stands later in the file than the
        // component referring to it.
        resolve(roots);
        return roots;
    }

private:
    struct PendingRef {
        int line;
        std::string path;
        std::function<std::string(GameObject*)> resolve;
    };
    // One entry of a call list, with the list that the finished call is added to.
    struct PendingCalls {
        const DataNode* call;
        CallList* target;
    };

    // Builds one object and, by recursion, its children. On top of a template, the keys given here
    // replace its name, tag, active state and rect values, while components and children are added
    // to those it already has.
    std::unique_ptr<GameObject> buildObject(const DataNode& node) {
        if (!node.isObject()) {
            error(node.line(), std::string("expected an object, found ") + DataNode::describe(node.kind()));
            return nullptr;
        }
        std::unique_ptr<GameObject> object;
        // Expanded before the other keys are read, so that they win over the template wherever
        // "template" stands among them.
        if (const DataNode* t = node.get("template")) {
            object = expandTemplate(*t);
        }
        // After a failed template, a plain object takes its place, so the remaining keys and
        // children are still built and checked.
        if (!object) object = std::make_unique<GameObject>();
        for (const auto& m : node.members()) {
            const DataNode& v = m.value;
            if (m.key == "template") {
                continue;
            } else if (m.key == "name") {
                if (expectText(v)) object->setName(v.asText());
            } else if (m.key == "tag") {
                if (expectText(v)) object->setTag(v.asText());
            } else if (m.key == "active") {
                if (v.isBool()) object->setActive(v.asBool());
                else wrongKind(v, "true or false");
            } else if (m.key == "rect") {
                readRect(v, object->rect());
            } else if (m.key == "components") {
                if (!v.isList()) {
                    wrongKind(v, "a list of components");
                    continue;
                }
                for (const auto& c : v.items()) buildComponent(c, *object);
            } else if (m.key == "children") {
                if (!v.isList()) {
                    wrongKind(v, "a list of objects");
                    continue;
                }
                for (const auto& c : v.items()) {
                    if (auto child = buildObject(c)) object->addChild(std::move(child));
                }
            } else {
                error(m.keyLine, "unknown key \"" + m.key +
                                     "\" of an object (name, tag, active, rect, components, children, template)");
            }
        }
        return object;
    }

    // Null after an error. The nested unit resolves the template's paths against the template's
    // own root, before the using object's name or children are applied, so a template cannot point
    // at objects of the file that uses it.
    std::unique_ptr<GameObject> expandTemplate(const DataNode& t) {
        if (!expectText(t)) return nullptr;
        const std::string& name = t.asText();
        // The names of the templates being expanded form a chain: if A uses B and B uses A, the
        // second A is found here and the recursion stops.
        for (const auto& open : loader_.expanding_) {
            if (open == name) {
                error(t.line(), "the template \"" + name + "\" contains itself");
                return nullptr;
            }
        }
        std::string why;
        const DataNode* data = loader_.templateData(name, why);
        if (!data) {
            error(t.line(), why);
            return nullptr;
        }
        loader_.expanding_.push_back(name);
        SceneUnit inner(loader_, "templates/" + name + ".json", errors_);
        auto roots = inner.buildRoots(*data, true);
        loader_.expanding_.pop_back();
        if (roots.empty()) return nullptr;
        // The unit made at most one root, as it was told that this is a template.
        return std::move(roots.front());
    }

    // Creates the component by its type name and lets its declare() pull the settings out of the
    // node. The same declare() serves resolveCall(), there to look up an operation.
    void buildComponent(const DataNode& node, GameObject& object) {
        if (!node.isObject()) {
            wrongKind(node, "a component object");
            return;
        }
        const DataNode::Member* type = node.member("type");
        if (!type || !type->value.isText()) {
            error(node.line(), "a component needs \"type\": the name of its kind");
            return;
        }
        auto component = loader_.registry_.create(type->value.asText());
        if (!component) {
            error(type->value.line(), "unknown component type \"" + type->value.asText() + "\"");
            return;
        }
        Component* c = object.addComponent(std::move(component));
        Fields f = Fields::reading(node, *this);
        c->declare(f);
        // Has to follow declare(), since only that tells which keys the component reads; what is
        // left over is probably a misspelt setting.
        for (const auto& m : node.members()) {
            if (m.key == "type" || f.declares(m.key)) continue;
            error(m.keyLine, "unknown setting \"" + m.key + "\" of " + type->value.asText() + " (it reads: " +
                                 joinKeys(f.declared()) + ")");
        }
    }

    // Changes only what the data names; the other values stay as the object or its template had
    // them.
    void readRect(const DataNode& v, RectTransform& r) {
        if (!v.isObject()) {
            wrongKind(v, "an object");
            return;
        }
        // On a wrong shape the output keeps its old value and an error is added.
        auto vec = [&](const DataNode& n, Vec2& out) {
            const bool ok = n.isList() && n.items().size() == 2 && n.items()[0].isNumber() && n.items()[1].isNumber();
            if (!ok) {
                wrongKind(n, "a list of two numbers");
                return;
            }
            out = {static_cast<float>(n.items()[0].asNumber()), static_cast<float>(n.items()[1].asNumber())};
        };
        // A preset first, so that explicit anchors given beside it win.
        if (const DataNode* a = v.get("anchor")) {
            bool known = false;
            if (a->isText()) {
                for (const auto& p : kPresets) {
                    if (a->asText() == p.name) {
                        r.anchorMin = p.min;
                        r.anchorMax = p.max;
                        known = true;
                    }
                }
            }
            if (!known) error(a->line(), "unknown anchor preset " + (a->isText() ? "\"" + a->asText() + "\"" : std::string("(not a text)")));
        }
        for (const auto& m : v.members()) {
            const DataNode& n = m.value;
            if (m.key == "anchor") continue;
            if (m.key == "anchorMin") vec(n, r.anchorMin);
            else if (m.key == "anchorMax") vec(n, r.anchorMax);
            else if (m.key == "pivot") vec(n, r.pivot);
            else if (m.key == "pos") vec(n, r.anchoredPosition);
            else if (m.key == "size") vec(n, r.sizeDelta);
            else if (m.key == "scale") {
                // One number scales both axes alike: 2 gives {2, 2}.
                if (n.isNumber()) r.scale = {static_cast<float>(n.asNumber()), static_cast<float>(n.asNumber())};
                else vec(n, r.scale);
            } else if (m.key == "rotation") {
                if (n.isNumber()) r.rotation = static_cast<float>(n.asNumber());
                else wrongKind(n, "a number of degrees");
            } else {
                error(m.keyLine, "unknown key \"" + m.key +
                                     "\" of a rect (anchor, anchorMin, anchorMax, pivot, pos, size, scale, rotation)");
            }
        }
    }

    // Matches the first part of the path against the root names and leaves the rest to
    // GameObject::find. For "/Menu/Play" the slash in front is dropped, "Menu" picks the root and
    // "Play" is looked up below it.
    GameObject* findPath(const std::vector<std::unique_ptr<GameObject>>& roots, std::string path, std::string& why) const {
        if (!path.empty() && path.front() == '/') path.erase(0, 1);
        if (path.empty()) {
            why = "an empty path";
            return nullptr;
        }
        const size_t slash = path.find('/');
        // Without a slash the position is npos, and substr then yields the whole path.
        const std::string first = path.substr(0, slash);
        for (const auto& r : roots) {
            if (r->name() != first) continue;
            if (slash == std::string::npos) return r.get();
            // A miss does not end the search: another root of the same name may hold the rest of
            // the path.
            if (GameObject* o = r->find(path.substr(slash + 1))) return o;
        }
        why = "no object at \"" + path + "\"";
        return nullptr;
    }

    void resolve(const std::vector<std::unique_ptr<GameObject>>& roots) {
        for (auto& ref : refs_) {
            std::string why;
            GameObject* o = findPath(roots, ref.path, why);
            if (!o) {
                error(ref.line, why);
                continue;
            }
            // Empty when the object suits the setting; otherwise the text completes a message that
            // starts with the path.
            const std::string misfit = ref.resolve(o);
            if (!misfit.empty()) error(ref.line, "\"" + ref.path + "\" " + misfit);
        }
        for (auto& pending : calls_) resolveCall(roots, *pending.call, *pending.target);
    }

    // Binds one call to the first component on the target, in component order, that offers the
    // operation. With "component" given, only components of that type are asked. An argument that
    // does not fit is an error at once; later components are not tried.
    void resolveCall(const std::vector<std::unique_ptr<GameObject>>& roots, const DataNode& call, CallList& target) {
        if (!call.isObject()) {
            wrongKind(call, "a call {\"target\", \"call\", \"arg\"}");
            return;
        }
        const DataNode *targetPath = nullptr, *name = nullptr, *arg = nullptr, *type = nullptr;
        for (const auto& m : call.members()) {
            if (m.key == "target") targetPath = &m.value;
            else if (m.key == "call") name = &m.value;
            else if (m.key == "arg") arg = &m.value;
            else if (m.key == "component") type = &m.value;
            else error(m.keyLine, "unknown key \"" + m.key + "\" of a call (target, component, call, arg)");
        }
        if (!targetPath || !targetPath->isText() || !name || !name->isText()) {
            error(call.line(), "a call needs \"target\" (a path) and \"call\" (an operation)");
            return;
        }
        std::string why;
        GameObject* o = findPath(roots, targetPath->asText(), why);
        if (!o) {
            error(targetPath->line(), why);
            return;
        }
        for (const auto& c : o->components()) {
            // A "component" that is not a text matches nothing, so the call ends in the "no
            // operation" error below.
            if (type && (!type->isText() || c->typeName() != type->asText())) continue;
            // Runs the component's declare() in a mode that looks for one operation by name
            // instead of reading settings.
            Fields f = Fields::findingAction(name->asText());
            c->declare(f);
            if (!f.foundAction()) continue;
            const Action& action = *f.foundAction();
            ActionArgument value;
            bool fits = false;
            // The argument must match the operation's kind, and an operation without one refuses
            // any "arg", so a stray value is reported and not dropped.
            switch (action.index()) {
                case 0: fits = arg == nullptr; break;
                case 1: fits = arg && arg->isInteger(); if (fits) value = static_cast<int>(arg->asInteger()); break;
                case 2: fits = arg && arg->isNumber(); if (fits) value = static_cast<float>(arg->asNumber()); break;
                case 3: fits = arg && arg->isText(); if (fits) value = arg->asText(); break;
                case 4: fits = arg && arg->isBool(); if (fits) value = arg->asBool(); break;
            }
            if (!fits) {
                error(arg ? arg->line() : call.line(),
                      c->typeName() + "." + name->asText() + " takes " + argumentKind(action));
                return;
            }
            // The last value is a label such as "Type.operation", made of the component's type
            // name and the operation.
            target.add({c->lifetime(), action, value, c->typeName() + "." + name->asText()});
            return;
        }
        // Objects themselves can be shown and hidden (a dialog's close button).
        if (!type && name->asText() == "setActive") {
            if (!arg || !arg->isBool()) {
                error(arg ? arg->line() : call.line(), "setActive takes true or false");
                return;
            }
            // The function holds a bare pointer and does not keep the object alive, which is why
            // the object's lifetime() is passed along with it.
            std::function<void(bool)> show = [o](bool on) { o->setActive(on); };
            target.add({o->lifetime(), show, arg->asBool(), o->name() + ".setActive"});
            return;
        }
        error(name->line(), "no operation \"" + name->asText() + "\" on \"" + targetPath->asText() + "\"" +
                                (type && type->isText() ? " (" + type->asText() + ")" : ""));
    }

    bool expectText(const DataNode& v) {
        if (!v.isText()) wrongKind(v, "a text");
        return v.isText();
    }
    // Adds an error with the line of the value, what was expected and the kind that was found.
    void wrongKind(const DataNode& v, const std::string& what) {
        error(v.line(), "expected " + what + ", found " + DataNode::describe(v.kind()));
    }

    SceneLoader& loader_;
    std::string file_;
    std::vector<std::string>& errors_;
    std::vector<PendingRef> refs_;
    std::vector<PendingCalls> calls_;
};

// Gives nullopt and a message that already starts with the shown name; the real path does not
// appear in it.
std::optional<DataNode> SceneLoader::readFile(const std::filesystem::path& path, const std::string& shownName,
                                              std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = shownName + ": cannot be read";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string why;
    auto data = DataNode::parse(text.str(), why);
    if (!data) {
        // "line 3: ..." -> "file:3: ..."
        if (why.rfind("line ", 0) == 0) {
            const size_t colon = why.find(':');
            error = shownName + ":" + why.substr(5, colon - 5) + why.substr(colon);
        } else {
            error = shownName + ": " + why;
        }
    }
    return data;
}

// readable says only that the data was read and parsed; the errors may still hold mistakes in its
// content. The unit writes straight into result.errors and ends with this call, so the data need
// not live longer than that.
SceneLoader::Result SceneLoader::build(const DataNode& data, const std::string& file, bool isTemplate) {
    Result result;
    result.readable = true;
    SceneUnit unit(*this, file, result.errors);
    result.objects = unit.buildRoots(data, isTemplate);
    return result;
}

// For files that are read afresh on each call; templates go through templateData(), which keeps
// them.
SceneLoader::Result SceneLoader::loadFile(const std::filesystem::path& path, const std::string& shownName,
                                          bool isTemplate) {
    std::string error;
    auto data = readFile(path, shownName, error);
    if (!data) {
        Result r;
        r.errors.push_back(error);
        return r;
    }
    return build(*data, shownName, isTemplate);
}

SceneLoader::Result SceneLoader::loadScene(const std::string& name) {
    // Checked before a path is made from the name.
    if (!Assets::isPlainName(name)) {
        Result r;
        r.errors.push_back("\"" + name + "\" is not a scene name");
        return r;
    }
    return loadFile(assets_.scenePath(name), "scenes/" + name + ".json", false);
}

SceneLoader::Result SceneLoader::loadTemplate(const std::string& name) {
    std::string error;
    const DataNode* data = templateData(name, error);
    if (!data) {
        Result r;
        r.errors.push_back(error);
        return r;
    }
    // Puts the template itself on the chain, so that one containing itself is caught at its first
    // inner use. The name must come off again afterwards, or the next load of it would be refused
    // as nested.
    expanding_.push_back(name);
    Result r = build(*data, "templates/" + name + ".json", true);
    expanding_.pop_back();
    return r;
}

// Parses each template once and then answers from templates_, so a file changed on disk is not
// read again while its entry stays. Failures are not stored, and a later call tries anew.
const DataNode* SceneLoader::templateData(const std::string& name, std::string& error) {
    if (auto it = templates_.find(name); it != templates_.end()) return it->second.get();
    if (!Assets::isPlainName(name) || !assets_.hasTemplate(name)) {
        error = "no template named \"" + name + "\"";
        return nullptr;
    }
    auto data = readFile(assets_.templatePath(name), "templates/" + name + ".json", error);
    if (!data) return nullptr;
    // Held through a pointer, so the node stays in place when nested templates add entries to the
    // map; expandTemplate() is still using it at that time.
    auto stored = std::make_shared<DataNode>(std::move(*data));
    templates_[name] = stored;
    return stored.get();
}

}  // namespace letrario
