/*
 * Builds the on-screen keyboard in awake: the content name picks a set of rows, and each character
 * of a row becomes one key instance under the matching row object.
 */
#include "modes/rosco/TecladoRosco.h"

#include "content/QuerysBDD.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Logs.h"
#include "engine/Text.h"
#include "engine/Utf8.h"
#include "engine/World.h"

namespace letrario {

void TecladoRosco::declare(Fields& f) {
    f.templateName("keyPref", keyPref);
    f.objects("files", files);
    f.texts("rowsES", rowsES);
    f.texts("rowsFR", rowsFR);
    f.texts("rowsEN", rowsEN);
}

const std::vector<std::string>& TecladoRosco::rowsFor(const std::string& content) const {
    if (content == "ES") return rowsES;
    if (content == "FR") return rowsFR;
    // Any name other than "ES" or "FR" gets the English rows.
    return rowsEN;
}

void TecladoRosco::awake() {
    const auto& rows = rowsFor(QuerysBDD::getName());
    for (size_t r = 0; r < rows.size() && r < files.size(); ++r) {
        GameObject* row = files[r];
        // An empty slot drops its own row of letters; the following rows keep their places.
        if (!row) continue;
        int index = 0;
        // Decoding first makes one key per character and not per byte: "LÑ" is three bytes in
        // UTF-8 but gives two keys.
        for (char32_t c : utf8::decode(rows[r])) {
            GameObject* key = world().instantiate(keyPref, row);
            if (!key) {
                Logs::error("TecladoRosco: no key template '" + keyPref + "'");
                // Ends the whole build, since all rows use the same template.
                return;
            }
            const std::string letter = utf8::encode(c);
            key->setName("Key" + letter);
            key->setSiblingIndex(index++);
            if (Text* label = key->getComponentInChildren<Text>(true)) label->setText(letter);
        }
    }
    if (rows.size() > files.size()) Logs::warn("TecladoRosco: more keyboard rows than row objects; the rest are left out");
}

}  // namespace letrario
