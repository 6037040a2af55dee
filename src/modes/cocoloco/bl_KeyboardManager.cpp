/*
 * Builds the on-screen keyboard from rows of letters and sends typed text to the same keys.
 * declare reads the layouts, which awake needs in order to choose one and create a bl_Key for each
 * letter; cacheKeys then serves the lookups, presses, resets and locks. Typed characters are first
 * reduced to the plain form of a key, so typing and tapping both end in bl_Key::Select.
 */
#include "modes/cocoloco/bl_KeyboardManager.h"

#include "content/QuerysBDD.h"
#include "content/Voltamot.h"
#include "localisation/Idioma.h"
#include "engine/EngineContext.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Logs.h"
#include "engine/Singleton.h"
#include "engine/Utf8.h"
#include "engine/World.h"
#include "modes/cocoloco/bl_Key.h"

namespace letrario {

void bl_KeyboardManager::declare(Fields& f) {
    f.templateName("keyTemplate", keyTemplate);
    f.templateName("rowTemplate", rowTemplate);
    f.object("keyboardPanel", keyboardPanel);
    f.custom("layouts", [&](const DataNode& node) {
        if (!node.isObject()) {
            f.error(node, "layouts: expected an object of content names");
            return;
        }
        for (const auto& member : node.members()) {
            std::vector<std::string> rows;
            if (member.value.isList()) {
                for (const DataNode& row : member.value.items()) {
                    if (row.isText()) rows.push_back(row.asText());
                    else f.error(row, "layouts: a row is a text of letters");
                }
            } else {
                f.error(member.value, "layouts: expected a list of rows");
            }
            // A value that is not a list is reported but still stored, with no rows, so rowsFor
            // finds that entry and does not go on to "EN".
            layouts[member.key] = rows;
        }
    });
}

bl_KeyboardManager* bl_KeyboardManager::Instance(World& world) { return Singleton<bl_KeyboardManager>::instance(world); }

// Lower case comes first, then the accent goes: "Á" turns into "á" and then "a".
std::string bl_KeyboardManager::keyForm(const std::string& c) { return Voltamot::clearTextStatic(utf8::toLower(c)); }

const std::vector<std::string>& bl_KeyboardManager::rowsFor(const std::string& content) const {
    // Static, so the reference returned stays valid after the call when neither the content nor
    // "EN" has a layout.
    static const std::vector<std::string> none;
    if (auto it = layouts.find(content); it != layouts.end()) return it->second;
    if (auto it = layouts.find("EN"); it != layouts.end()) return it->second;
    return none;
}

void bl_KeyboardManager::awake() { buildKeys(); }

void bl_KeyboardManager::buildKeys() {
    if (!keyboardPanel) return;  // a keyboard made on demand has no keys
    const std::string content = QuerysBDD::getName();
    // A language laid out otherwise than its questions' (German QWERTZ over the English
    // questions) has rows of its own, under its language code.
    const auto own = layouts.find(Idioma::getIdioma());
    int n = 0;
    // The interface language's own rows win, then those of the content database, then "EN".
    for (const std::string& letters : own != layouts.end() ? own->second : rowsFor(content)) {
        GameObject* row = world().instantiate(rowTemplate, keyboardPanel);
        if (!row) {
            Logs::error("the CocoLoco keyboard has no row template " + rowTemplate);
            return;
        }
        row->setName("Row" + std::to_string(++n));
        for (char32_t c : utf8::decode(letters)) {
            const std::string letter = utf8::encode(c);
            GameObject* o = world().instantiate(keyTemplate, row);
            bl_Key* key = o ? o->getComponent<bl_Key>() : nullptr;
            if (!key) {
                Logs::error("the CocoLoco key template " + keyTemplate + " has no bl_Key");
                if (o) world().destroy(o);
                // Later keys would come from the same template, so the build stops here; keys
                // already made stay in use.
                return;
            }
            key->setChar(letter);
            o->setName("Key" + utf8::toUpper(letter));
            cacheKeys.push_back(key);
        }
    }
    if (cacheKeys.empty()) Logs::error("the CocoLoco keyboard has no keys for " + content);
}

// The match is exact, so callers pass the plain lower-case form. Null tells CreateWord that the
// character must be shown from the start.
bl_Key* bl_KeyboardManager::getKey(const std::string& key) const {
    for (bl_Key* k : cacheKeys) {
        if (k && k->Char == key) return k;
    }
    return nullptr;
}

void bl_KeyboardManager::pushKey(const std::string& key) {
    for (bl_Key* k : cacheKeys) {
        // Select ignores a used or locked key by itself, so no test is needed here.
        if (k && k->Char == key) k->Select();
    }
}

void bl_KeyboardManager::ResetKeys() {
    for (bl_Key* k : cacheKeys) {
        if (k) k->Reset();
    }
}

void bl_KeyboardManager::DesactiveAllKeys() {
    for (bl_Key* k : cacheKeys) {
        if (k) k->DesactiveKey();
    }
}

void bl_KeyboardManager::update() {
    const std::string& typed = context().input().typedText();
    if (typed.empty()) return;
    // One frame can bring several characters, taken in order. If one of them ends the word, the
    // keys are locked and the rest have no effect; characters without a key are skipped.
    for (char32_t c : utf8::decode(typed)) {
        if (bl_Key* key = getKey(keyForm(utf8::encode(c)))) key->Select();
    }
}

}  // namespace letrario
