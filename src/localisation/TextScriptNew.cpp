/*
 * Joins the translations of several tags into one string and puts it on a text widget each time
 * the component is enabled. Letter case and spacing are settled part by part before the result is
 * trimmed.
 */
#include "localisation/TextScriptNew.h"

#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Logs.h"
#include "engine/Text.h"
#include "engine/Utf8.h"
#include "localisation/Idioma.h"
#include "util/TextUtil.h"

namespace letrario {

void TextScriptNew::declare(Fields& f) {
    f.texts("tagsName", tagsName);
    f.boolean("mayusculas", mayusculas);
    f.boolean("espacios", espacios);
}

std::string TextScriptNew::assemble() const {
    std::string out;
    for (size_t i = 0; i < tagsName.size(); ++i) {
        std::string part;
        if (!tagsName[i].empty()) part = mayusculas ? Idioma::getTextUp(tagsName[i]) : Idioma::getText(tagsName[i]);
        // Only the first part keeps its capitals: "Tema" and "Animales" make "Tema animales". With
        // mayusculas the parts are already in upper case and must stay so.
        if (i > 0 && !mayusculas) part = utf8::toLower(part);
        out += part;
        // The space also follows the last part; the trim below removes it.
        if (espacios) out += " ";
    }
    return TextUtil::trim(out);
}

void TextScriptNew::setLenguage() {
    if (tagsName.empty()) {
        Logs::warn("TextScriptNew on " + gameObject().path() + " has no tags");
        return;
    }
    Text* text = gameObject().getComponent<Text>();
    if (!text) text = gameObject().getComponentInChildren<Text>(true);
    if (text) text->setText(assemble());
}

}  // namespace letrario
