/*
 * Writes the translation of a tag to a text widget when the component is enabled, when its tag is
 * changed and when a whole screen is refreshed. The widget is looked up again on each call, so no
 * pointer to it is kept between refreshes.
 */
#include "localisation/TextScript.h"

#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "localisation/Idioma.h"

namespace letrario {

void TextScript::declare(Fields& f) {
    f.text("tagName", tagName);
    f.boolean("mayusculas", mayusculas);
    f.actionText("setTagName", [this](const std::string& tag) { setTagName(tag); });
}

void TextScript::setLenguage() {
    // Without a tag the widget keeps the text it already has.
    if (tagName.empty()) return;
    Text* text = gameObject().getComponent<Text>();
    if (!text) text = gameObject().getComponentInChildren<Text>(true);
    if (!text) return;
    text->setText(mayusculas ? Idioma::getTextUp(tagName) : Idioma::getText(tagName));
}

void TextScript::setTagName(const std::string& tagN) {
    tagName = tagN;
    setLenguage();
}

void TextScript::refreshAll(World& world) {
    for (TextScript* t : world.findComponents<TextScript>(true)) t->setLenguage();
}

}  // namespace letrario
