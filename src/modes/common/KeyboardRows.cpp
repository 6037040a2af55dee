/*
 * Fills the row objects with letter keys once, in awake(), from the layout of the interface
 * language at that moment. Each letter becomes an instance of the key template, named after it and
 * labelled with it.
 */
#include "modes/common/KeyboardRows.h"

#include <map>

#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Logs.h"
#include "engine/Text.h"
#include "engine/Utf8.h"
#include "engine/World.h"
#include "localisation/Idioma.h"

namespace letrario {

void KeyboardRows::declare(Fields& f) {
    f.templateName("keyPref", keyPref);
    f.objects("files", files);
}

// Codes are matched exactly, in lower case; an unknown one gets plain QWERTY. The tables are
// static, so the returned reference stays valid.
const std::vector<std::string>& KeyboardRows::rowsFor(const std::string& idioma) {
    static const std::vector<std::string> qwerty{"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
    static const std::map<std::string, std::vector<std::string>> layouts{
        {"es", {"QWERTYUIOP", "ASDFGHJKLÑ", "ZXCVBNM"}},
        {"ca", {"QWERTYUIOP", "ASDFGHJKLÑÇ", "ZXCVBNM"}},
        {"fr", {"AZERTYUIOP", "QSDFGHJKLM", "WXCVBNÇ"}},
        {"de", {"QWERTZUIOP", "ASDFGHJKL", "YXCVBNM"}},
        {"hu", {"QWERTZUIOP", "ASDFGHJKL", "YXCVBNM"}},
    };
    auto it = layouts.find(idioma);
    return it == layouts.end() ? qwerty : it->second;
}

void KeyboardRows::awake() {
    const auto& rows = rowsFor(Idioma::getIdioma());
    for (size_t r = 0; r < rows.size() && r < files.size(); ++r) {
        GameObject* row = files[r];
        // A null row loses its own letters but does not shift the others.
        if (!row) continue;
        int index = 0;
        // Decoding makes "Ñ" one key, not one per byte.
        for (char32_t c : utf8::decode(rows[r])) {
            GameObject* key = world().instantiate(keyPref, row);
            if (!key) {
                Logs::error("keyboard: no key template '" + keyPref + "'");
                // Every key uses the same template, so the whole build stops here.
                return;
            }
            const std::string letter = utf8::encode(c);
            key->setName("Key" + letter);
            // Counting from 0 puts the letters in order and pushes the keys already in the row to
            // the right.
            key->setSiblingIndex(index++);
            if (Text* label = key->getComponentInChildren<Text>(true)) label->setText(letter);
        }
    }
    if (rows.size() > files.size()) Logs::warn("keyboard: more rows than row objects; the rest are left out");
}

}  // namespace letrario
