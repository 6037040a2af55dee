/*
 * Shows a mode's help page in a dialog made from a template. start() opens it unasked if the
 * settings do not yet mark that page as seen; later openings come from the help button or the
 * "show" action. The first successful show() creates the dialog, and later calls reuse it and fill
 * in its texts again. close() hides only the "Body" child, so the dialog object stays ready for
 * the next show().
 */
#include "modes/common/HowToPlay.h"

#include "engine/Button.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Logs.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "localisation/Idioma.h"
#include "progress/GamePref.h"
#include "settings/GameSettings.h"
#include "shell/SelfVoicing.h"
#include "util/TextUtil.h"

namespace letrario {
namespace {
// A missing root, path or Text is passed over, so a template may leave out some of these parts.
void setText(GameObject* root, const char* path, const std::string& value) {
    GameObject* o = root ? root->find(path) : nullptr;
    if (Text* t = o ? o->getComponent<Text>() : nullptr) t->setText(value);
}
}  // namespace

void HowToPlay::declare(Fields& f) {
    f.text("mode", mode);
    f.object("helpButton", helpButton);
    f.text("dialogTemplate", dialogTemplate);
    f.action("show", [this] { show(); });
}

void HowToPlay::awake() {
    if (auto* button = helpButton ? helpButton->getComponent<Button>() : nullptr)
        button->onClick().addListener([this] { show(); });
}

void HowToPlay::start() {
    const std::string page = pageMode();
    if (GameSettings::howToPlaySeen(page)) return;
    // Marked before showing, so the page counts as seen even if the template turns out to be
    // missing.
    GameSettings::setHowToPlaySeen(page);
    show();
}

// Worked out on each call, because the timed switch can change while the screen is open. The timed
// Rosco has its own page name and so its own seen mark.
std::string HowToPlay::pageMode() const { return mode == "rosco" && GamePref::isTimeRosco() ? "rosco_time" : mode; }

void HowToPlay::show() {
    // Creation and the OK listener belong together here: adding the listener on each show() would
    // make one press call close() several times. If the template fails, dialog_ stays null and the
    // next show() tries again.
    if (!dialog_) {
        dialog_ = world().instantiate(dialogTemplate, &gameObject());
        if (!dialog_) {
            Logs::warn("HowToPlay: no template \"" + dialogTemplate + "\"");
            return;
        }
        if (GameObject* ok = dialog_->find("Body/ImageBackground/ButtonOK")) {
            if (auto* button = ok->getComponent<Button>()) button->onClick().addListener([this] { close(); });
        }
    }
    const std::string page = pageMode();
    setText(dialog_, "Body/ImageBackground/Title", Idioma::getText("how_to_play"));
    setText(dialog_, "Body/ImageBackground/Mode", Idioma::getText("mode_" + page));
    setText(dialog_, "Body/ImageBackground/Page", Idioma::getText("howto_" + page));
    setText(dialog_, "Body/ImageBackground/ButtonOK/Label", Idioma::getText("OK"));
    // The dialog is itself one of the children counted, so the last index is the count minus one:
    // with 6 children it goes to 5.
    dialog_->setSiblingIndex(static_cast<int>(gameObject().children().size()) - 1);  // over the whole screen
    if (GameObject* body = dialog_->find("Body")) body->setActive(true);
    // Played by ear the page is read out; its line breaks are pauses.
    SelfVoicing::say(SelfVoicing::sentence({Idioma::getText("how_to_play"), Idioma::getText("mode_" + page),
                                            TextUtil::replaceAll(Idioma::getText("howto_" + page), "\n", " ")}));
}

void HowToPlay::close() {
    if (GameObject* body = dialog_ ? dialog_->find("Body") : nullptr) body->setActive(false);
}

// Tests the whole hierarchy, so an active Body under an inactive parent does not count as shown.
bool HowToPlay::isShown() const {
    GameObject* body = dialog_ ? dialog_->find("Body") : nullptr;
    return body && body->activeInHierarchy();
}

}  // namespace letrario
