/*
 * Keeps a flag image in step with the stored language code by polling it at start and on every
 * update, so a language change needs no notification here. The last code seen is kept to make the
 * usual update a cheap comparison. A click on the button of the same object activates the body of
 * the language dialog.
 */
#include "localisation/FlagChoosser.h"

#include "engine/Button.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Logs.h"
#include "engine/World.h"
#include "localisation/Idioma.h"

namespace letrario {

int FlagChoosser::flagIndex(const std::string& code) {
    static const std::pair<const char*, int> table[] = {{"en", 0}, {"es", 1}, {"fr", 2}, {"pt", 3}, {"it", 4},
                                                        {"de", 5}, {"hu", 6}, {"ca", 7}, {"ru", 8}};
    for (const auto& [c, i] : table) {
        if (code == c) return i;
    }
    return 0;
}

void FlagChoosser::declare(Fields& f) { f.sprites("banderas", banderas); }

void FlagChoosser::start() {
    refresh();
    if (auto* button = gameObject().getComponent<Button>()) {
        button->onClick().addListener([this] {
            if (GameObject* dialog = world().find("DialogChangeLanguage", true)) {
                if (GameObject* body = dialog->find("Body")) body->setActive(true);
            }
        });
    }
}

void FlagChoosser::update() { refresh(); }

void FlagChoosser::refresh() {
    const std::string code = Idioma::getIdioma();
    if (code == idioma_) return;
    idioma_ = code;
    Logs::debug("changeIdioma() " + code);
    const size_t index = static_cast<size_t>(flagIndex(code));
    auto* image = gameObject().getComponent<Image>();
    // A picture list too short for the index leaves the sprite as it was: "ru" gives 8, so it
    // needs nine entries.
    if (image && index < banderas.size()) image->setSprite(banderas[index]);
}

}  // namespace letrario
