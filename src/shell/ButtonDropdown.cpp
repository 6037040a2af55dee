/*
 * Runs a drop-down menu and the about dialog it can open. awake() ties each entry to a label and
 * an action, start() works out the two resting places, and MovePanel() toggles between them, by a
 * slide that fixedUpdate() carries out or in one jump. The flag isOpen_ reads the other way round
 * from its name: true while the panel is up and put away, false while it is down. A shade behind
 * the open menu catches outside presses and calls hideIfShown().
 */
#include "shell/ButtonDropdown.h"

#include "engine/AppInfo.h"
#include "engine/Button.h"
#include "engine/EngineContext.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/GameTime.h"
#include "engine/Image.h"
#include "engine/PointerHandler.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "localisation/Idioma.h"
#include "localisation/TextScript.h"
#include "settings/GameSettings.h"
#include "shell/MotionHelpers.h"
#include "shell/SceneManagerQuira.h"
#include "shell/Util.h"
#include "util/TextUtil.h"

namespace letrario {
namespace {

// A press anywhere outside the open menu puts it away and goes no further.
class MenuShade : public Component, public PointerHandler {
public:
    explicit MenuShade(ButtonDropdown& menu) : menu_(menu) {}
    // Down and Scroll are claimed without a handler so that they stop at the shade and don't reach
    // the controls beneath.
    unsigned pointerEvents() const override { return Down | Click | Scroll; }
    void onPointerClick(PointerEvent&) override { menu_.hideIfShown(); }

private:
    ButtonDropdown& menu_;
};

// Does nothing when the dialog or its "Body" is absent; BackButton::closeTopmostDialog() hides the
// same "Body" again.
void showDialog(World& world, const char* name) {
    if (GameObject* dialog = world.find(name, true)) {
        if (GameObject* body = dialog->find("Body")) body->setActive(true);
    }
}
}  // namespace

void ButtonDropdown::declare(Fields& f) {
    f.object("panelDropdown", panelDropdown);
    f.boolean("isMoviment", isMoviment);
    f.integer("downPosY", downPosY);
    f.integer("UpPosY", UpPosY);
    f.number("delay", delay);
    f.number("smoothTime", smoothTime);
    f.action("MovePanel", [this] { MovePanel(); });
    f.action("closeMenu", [this] { closeMenu(); });
}

// A path missing from the scene is skipped, so a screen may leave entries out. The action is a
// plain function pointer, so its lambda can't capture and gets the menu as an argument.
void ButtonDropdown::item(const char* path, const char* tag, void (*action)(ButtonDropdown&)) {
    GameObject* object = gameObject().find(path);
    if (!object) return;
    if (auto* label = object->getComponent<TextScript>()) label->setTagName(tag);
    if (auto* button = object->getComponent<Button>()) {
        button->onClick().addListener([this, action] {
            // The menu is put away first, so a dialog the action opens doesn't share the screen
            // with an open menu.
            MovePanel();
            action(*this);
        });
    }
}

void ButtonDropdown::awake() {
    item("VerticalLayout/ButtonSettings", "settings", [](ButtonDropdown&) { SceneManagerQuira::openSceneStatic("SettingsScene"); });
    item("VerticalLayout/ButtonStatistics", "statistics",
         [](ButtonDropdown&) { SceneManagerQuira::openSceneStatic("StatisticsScene"); });
    item("VerticalLayout/ButtonShare", "share", [](ButtonDropdown&) { Util::share(); });
    item("VerticalLayout/ButtonRate", "rate_now", [](ButtonDropdown&) { Util::goToRateApp(); });
    item("VerticalLayout/ButtonSendMail", "send_bug", [](ButtonDropdown&) { Util::SendEmail(); });
    item("VerticalLayout/ButtonMyAPPs", "my_apps", [](ButtonDropdown&) { Util::goToMyAPPs(); });
    item("VerticalLayout/ButtonAbout", "about", [](ButtonDropdown& d) { showDialog(d.world(), "DialogAbout"); });
    item("VerticalLayout/ButtonLanguage", "choose_language",
         [](ButtonDropdown& d) { showDialog(d.world(), "DialogChangeLanguage"); });
}

// Puts time back to normal speed in case an earlier screen left it stopped or slowed.
void ButtonDropdown::onEnable() { context().time().setTimeScale(1); }

void ButtonDropdown::showShade() {
    if (!panelDropdown || !panelDropdown->parent()) return;
    // Built on first use and then only switched on and off. It shares the panel's parent, and
    // anchors from 0 to 1 with no extra size stretch it over that parent.
    if (!shade_) {
        GameObject* parent = panelDropdown->parent();
        shade_ = world().createObject("MenuShade", parent);
        RectTransform& r = shade_->rect();
        r.anchorMin = {0, 0};
        r.anchorMax = {1, 1};
        r.sizeDelta = {0, 0};
        shade_->addComponent<Image>()->setColor(Color(0, 0, 0, 0.35f));
        shade_->addComponent<MenuShade>(*this);
        // Just below the menu, over everything else.
        shade_->setSiblingIndex(panelDropdown->siblingIndex());
    }
    shade_->setActive(isShown());
}

// The result tells the caller whether the press was used up: BackButton::backKey() stops on true
// and carries on towards back() on false.
bool ButtonDropdown::hideIfShown() {
    if (!isShown()) return false;
    if (isMoviment) MovePanel();
    else {
        if (panelDropdown) panelDropdown->rect().anchoredPosition = upPos_;
        isOpen_ = true;
        showShade();
    }
    return true;
}

void ButtonDropdown::start() {
    isOpen_ = true;
    if (!panelDropdown) return;
    const float x = panelDropdown->rect().anchoredPosition.x;
    downPos_ = {x, static_cast<float>(downPosY)};
    upPos_ = {x, static_cast<float>(UpPosY)};
    if (!isMoviment) panelDropdown->rect().anchoredPosition = upPos_;
}

void ButtonDropdown::MovePanel() {
    if (!panelDropdown) return;
    if (isMoviment && GameSettings::reducedMotion()) {
        // No slide: the panel stands at its end at once and stays there.
        move_ = false;
        // Drops a slide still waiting out its delay, which would otherwise set move_ again.
        stopSequences("slide");
        panelDropdown->rect().anchoredPosition = isOpen_ ? downPos_ : upPos_;
    } else if (isMoviment) {
        // The slide begins from the end it is leaving: with isOpen_ true the panel is put up here,
        // the flip below makes it false, and fixedUpdate() then heads for downPos_.
        panelDropdown->rect().anchoredPosition = isOpen_ ? upPos_ : downPos_;
        startSequence("slide").wait(delay).then([this] { move_ = true; });
    } else {
        panelDropdown->rect().anchoredPosition = isOpen_ ? downPos_ : upPos_;
    }
    isOpen_ = !isOpen_;
    showShade();
}

void ButtonDropdown::closeMenu() {
    if (isMoviment) MovePanel();
    else if (panelDropdown) panelDropdown->setActive(false);
}

// One step of the slide per fixed step, as if each step lasted a whole time unit.
void ButtonDropdown::fixedUpdate() {
    if (!move_ || !panelDropdown) return;
    Vec2& p = panelDropdown->rect().anchoredPosition;
    // isOpen_ was already flipped, so it names the destination. move_ stays set on arrival, and
    // further steps hold the panel there; 500 caps the speed.
    p = smoothDamp(p, isOpen_ ? upPos_ : downPos_, velocity_, smoothTime, 500.0f, 1.0f);
}

void DialogAbout::awake() {
    if (GameObject* ok = gameObject().find("ImageBackground/ButtonOK")) {
        if (auto* label = ok->getComponent<TextScript>()) label->setTagName("OK");
        if (auto* button = ok->getComponent<Button>()) {
            button->onClick().addListener([this] { gameObject().setActive(false); });
        }
    }
}

// Texts are filled at each opening, not once in awake(), so a language changed meanwhile shows up.
void DialogAbout::onEnable() {
    const AppInfo& app = context().app();
    auto setText = [this](const char* path, const std::string& value) {
        if (GameObject* o = gameObject().find(path)) {
            if (auto* t = o->getComponent<Text>()) t->setText(value);
        }
    };
    if (GameObject* logo = gameObject().find("ImageBackground/ImageAppLogo")) {
        if (auto* image = logo->getComponent<Image>()) image->setSprite("icon_app");
    }
    // The logo already carries the name: below it what a player may want to know, the
    // version, who made what and under which licence.
    setText("ImageBackground/TextAppName", app.productName);
    setText("ImageBackground/TextVersion", TextUtil::replaceAll(Idioma::getText("about_version"), "{n}", app.version));
    setText("ImageBackground/TextDeveloped", Idioma::getText("about_credits"));
    setText("ImageBackground/TextLicences", Idioma::getText("about_licences"));
}

}  // namespace letrario
