/*
 * Runs a component's declaration in one of three ways: reading values, listing keys or finding one
 * operation. Setting methods go through take(), which yields a value only when reading; apart from
 * custom(), they then check its kind with expect() before writing. Paths to objects are not
 * resolved here: the host receives a callback that fills the member later. Operations go through
 * offer(), which lists them or keeps the one searched for.
 */
#include "engine/Fields.h"

#include <cmath>

namespace letrario {

// Looks only at keys recorded so far, so ask after the component's declaration has run. While
// searching for an action nothing is recorded, and the answer is false.
bool Fields::declares(std::string_view key) const {
    for (const auto& d : declared_) {
        if (d.key == key) return true;
    }
    return false;
}

const DataNode* Fields::take(std::string_view key, const char* kind) {
    if (mode_ == Mode::FindAction) return nullptr;
    // Recorded before the lookup, so declares() knows the key even when the data lacks it.
    declared_.push_back({std::string(key), kind});
    // This null also protects the callers: host_ is null outside Read mode, and they use it
    // directly only once they hold a value from here.
    if (mode_ != Mode::Read) return nullptr;
    return object_->get(key);
}

// Hands ok back after reporting, so one condition can both test a value and give the error its
// line.
bool Fields::expect(const DataNode& value, bool ok, const char* what) {
    if (!ok) error(value, std::string("expected ") + what + ", found " + DataNode::describe(value.kind()));
    return ok;
}

void Fields::error(const DataNode& at, const std::string& message) {
    if (host_) host_->error(at.line(), message);
}

void Fields::boolean(std::string_view key, bool& target) {
    const DataNode* v = take(key, "true/false");
    if (v && expect(*v, v->isBool(), "true or false")) target = v->asBool();
}

void Fields::integer(std::string_view key, int& target) {
    const DataNode* v = take(key, "whole number");
    if (!v) return;
    // A number without a fraction passes as well: 3.0 is accepted, 3.5 is reported.
    const bool whole = v->isInteger() || (v->isNumber() && std::floor(v->asNumber()) == v->asNumber());
    if (expect(*v, whole, "a whole number")) target = static_cast<int>(v->asInteger());
}

void Fields::number(std::string_view key, float& target) {
    const DataNode* v = take(key, "number");
    if (v && expect(*v, v->isNumber(), "a number")) target = static_cast<float>(v->asNumber());
}

void Fields::text(std::string_view key, std::string& target) {
    const DataNode* v = take(key, "text");
    if (v && expect(*v, v->isText(), "a text")) target = v->asText();
}

void Fields::texts(std::string_view key, std::vector<std::string>& target) {
    const DataNode* v = take(key, "list of texts");
    if (!v || !expect(*v, v->isList(), "a list of texts")) return;
    // The data replaces the defaults instead of adding to them. An item of the wrong kind is
    // reported and dropped, so later ones move up: "a", 5, "b" gives "a", "b".
    target.clear();
    for (const auto& item : v->items()) {
        if (expect(item, item.isText(), "a text")) target.push_back(item.asText());
    }
}

void Fields::color(std::string_view key, Color& target) {
    const DataNode* v = take(key, "colour");
    if (!v || !expect(*v, v->isText(), "a colour text")) return;
    if (auto c = Color::fromHex(v->asText())) {
        target = *c;
    } else {
        error(*v, "\"" + v->asText() + "\" is not a colour: six or eight hex digits, \"#\" optional");
    }
}

void Fields::vec2(std::string_view key, Vec2& target) {
    const DataNode* v = take(key, "[x, y]");
    if (!v) return;
    // The size is tested before the items are indexed, so a list that is too short is reported and
    // not read past its end.
    const bool ok = v->isList() && v->items().size() == 2 && v->items()[0].isNumber() && v->items()[1].isNumber();
    if (expect(*v, ok, "a list of two numbers")) {
        target = {static_cast<float>(v->items()[0].asNumber()), static_cast<float>(v->items()[1].asNumber())};
    }
}

void Fields::sprite(std::string_view key, std::string& target) {
    const DataNode* v = take(key, "picture");
    if (!v || !expect(*v, v->isText(), "a picture name")) return;
    // An empty name skips the lookup and is stored, which lets the data clear a default picture.
    if (!v->asText().empty() && !host_->hasPicture(v->asText())) {
        error(*v, "no picture named \"" + v->asText() + "\"");
        return;
    }
    target = v->asText();
}

void Fields::sprites(std::string_view key, std::vector<std::string>& target) {
    const DataNode* v = take(key, "list of pictures");
    if (!v || !expect(*v, v->isList(), "a list of picture names")) return;
    target.clear();
    for (const auto& item : v->items()) {
        if (!expect(item, item.isText(), "a picture name")) continue;
        if (!item.asText().empty() && !host_->hasPicture(item.asText())) {
            error(item, "no picture named \"" + item.asText() + "\"");
        }
        target.push_back(item.asText());
    }
}

void Fields::sound(std::string_view key, std::string& target) {
    const DataNode* v = take(key, "sound");
    if (!v || !expect(*v, v->isText(), "a sound name")) return;
    if (!v->asText().empty() && !host_->hasSound(v->asText())) {
        error(*v, "no sound named \"" + v->asText() + "\"");
        return;
    }
    target = v->asText();
}

void Fields::templateName(std::string_view key, std::string& target) {
    const DataNode* v = take(key, "template");
    if (!v || !expect(*v, v->isText(), "a template name")) return;
    if (!v->asText().empty() && !host_->hasTemplate(v->asText())) {
        error(*v, "no template named \"" + v->asText() + "\"");
        return;
    }
    target = v->asText();
}

void Fields::reference(const DataNode& value, std::function<std::string(GameObject*)> resolve) {
    host_->reference(value.line(), value.asText(), std::move(resolve));
}

void Fields::object(std::string_view key, GameObject*& target) {
    const DataNode* v = take(key, "object");
    // A null is accepted without an error and leaves the target as it is.
    if (!v || v->isNull() || !expect(*v, v->isText(), "a path")) return;
    // The callback keeps the member's address and writes through it when the host resolves the
    // path, so the member must not move or die before then. The empty string it returns means the
    // object fits.
    GameObject** slot = &target;
    reference(*v, [slot](GameObject* o) {
        *slot = o;
        return std::string();
    });
}

void Fields::objects(std::string_view key, std::vector<GameObject*>& target) {
    const DataNode* v = take(key, "list of objects");
    if (!v || !expect(*v, v->isList(), "a list of paths")) return;
    // Sized once, before a slot address is taken, because growing the vector could move its
    // elements and leave earlier slots dangling. Positions are kept too: if the second of three
    // items is not a text, index 1 stays null and the third path still fills index 2.
    target.assign(v->items().size(), nullptr);
    for (size_t i = 0; i < v->items().size(); ++i) {
        const DataNode& item = v->items()[i];
        if (!expect(item, item.isText(), "a path")) continue;
        GameObject** slot = &target[i];
        reference(item, [slot](GameObject* o) {
            *slot = o;
            return std::string();
        });
    }
}

void Fields::calls(std::string_view key, CallList& target) {
    const DataNode* v = take(key, "list of calls");
    if (v && expect(*v, v->isList(), "a list of calls")) host_->calls(*v, target);
}

void Fields::custom(std::string_view key, const std::function<void(const DataNode&)>& read) {
    const DataNode* v = take(key, "structure");
    // The reader runs at once, and only when loading, not when describing or searching.
    if (v) read(*v);
}

void Fields::offer(std::string_view name, Action action) {
    // In Read mode neither branch applies, so operations are missing from declared(). While
    // searching, the first match wins and a later operation of the same name is ignored.
    if (mode_ == Mode::Describe) {
        declared_.push_back({std::string(name), "operation"});
    } else if (mode_ == Mode::FindAction && name == actionName_ && !found_) {
        found_ = std::move(action);
    }
}

// The five forms differ only in the argument their function takes; offer() receives each as an
// Action.
void Fields::action(std::string_view name, std::function<void()> fn) { offer(name, std::move(fn)); }
void Fields::actionInt(std::string_view name, std::function<void(int)> fn) { offer(name, std::move(fn)); }
void Fields::actionNumber(std::string_view name, std::function<void(float)> fn) { offer(name, std::move(fn)); }
void Fields::actionText(std::string_view name, std::function<void(const std::string&)> fn) {
    offer(name, std::move(fn));
}
void Fields::actionBool(std::string_view name, std::function<void(bool)> fn) { offer(name, std::move(fn)); }

}  // namespace letrario
