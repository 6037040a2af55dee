/*
 * Gives a dialog its shared palette and the scale of its card. On awake it finds the card and the
 * palette two levels up, scales the card for the orientation, then walks the active objects to
 * colour them. applyColours() can be run again later, and without a palette it changes nothing.
 * With isAutoScale set, update() rescales the card when the device is turned to an orientation the
 * screen does not have.
 */
#include "shell/DialogDefault.h"

#include "engine/Button.h"
#include "engine/EngineContext.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "shell/ColorUtil.h"

namespace letrario {

void DialogDefaultColors::declare(Fields& f) {
    f.color("colorBackgroundTransparent", colorBackgroundTransparent);
    f.color("colorBackground", colorBackground);
    f.color("colorTexts", colorTexts);
    f.color("colorButtons", colorButtons);
    f.color("colorButtonsText", colorButtonsText);
}

void DialogDefault::declare(Fields& f) {
    f.boolean("isDefaultColours", isDefaultColours);
    f.boolean("isAutoScale", isAutoScale);
}

void DialogDefault::awake() {
    imageBackground = gameObject().find("ImageBackground");
    if (isDefaultColours) {
        GameObject* root = gameObject().parent();
        GameObject* holder = root ? root->parent() : nullptr;
        dialogsColors = holder ? holder->getComponent<DialogDefaultColors>() : nullptr;
        // The shade colour needs an image to go on, so one is added before applyColours() looks
        // for it.
        if (!gameObject().getComponent<Image>()) gameObject().addComponent<Image>();
    }
    applyOrientationScale(isLandscape());
    if (isDefaultColours) applyColours();
}

// A landscape screen whose design keeps its portrait shape (margins at the sides) has room for
// the whole card: only a design laid out across the landscape screen halves it.
bool DialogDefault::isLandscape() const {
    if (!Screen::isLandscape(context().screen().orientation())) return false;
    const GameObject* area = gameObject().parent();
    if (!area) return true;
    const Vec2 size = area->rect().size();
    // On a landscape screen, an area of 720 by 1280 gives false and the card keeps full size; 1280
    // by 720 gives true and halves it.
    return size.x > size.y;
}

void DialogDefault::applyOrientationScale(bool landscape) {
    if (!imageBackground) return;
    imageBackground->rect().scale = landscape ? Vec2{0.5f, 0.5f} : Vec2{1, 1};
}

void DialogDefault::applyColours() {
    if (!dialogsColors) return;
    const DialogDefaultColors& c = *dialogsColors;
    // Depth first, the first text on an active descendant; the object itself is not looked at, and
    // null means no text.
    auto firstText = [](auto& self, GameObject& o) -> Text* {
        for (const auto& child : o.children()) {
            if (!child->activeSelf()) continue;
            if (auto* t = child->getComponent<Text>()) return t;
            if (Text* t = self(self, *child)) return t;
        }
        return nullptr;
    };
    // inButton is passed down so that texts below a button are not painted with colorTexts over
    // the label colour. Inactive branches are skipped whole: what is switched on later keeps its
    // old colours until applyColours() runs again.
    auto visit = [&](auto& self, GameObject& o, bool inButton) -> void {
        if (!o.activeSelf()) return;
        auto* button = o.getComponent<Button>();
        if (button) {
            // The button's colour set tints its picture: a white picture shows the palette as it is.
            if (auto* image = o.getComponent<Image>()) image->setColor(Color::white());
            ColorUtil::setColorToButton(c.colorButtons, *button);
            if (Text* label = firstText(firstText, o)) label->setColor(c.colorButtonsText);
        }
        if (auto* t = o.getComponent<Text>(); t && !inButton) t->setColor(c.colorTexts);
        for (const auto& child : o.children()) self(self, *child, inButton || button);
    };
    visit(visit, gameObject(), false);
    // Card and shade come after the walk, so their colours win over the white given to a button's
    // picture.
    if (imageBackground) {
        if (auto* image = imageBackground->getComponent<Image>()) image->setColor(c.colorBackground);
    }
    if (auto* image = gameObject().getComponent<Image>()) image->setColor(c.colorBackgroundTransparent);
}

void DialogDefault::update() {
    if (!isAutoScale) return;
    const Screen& screen = context().screen();
    const auto device = screen.deviceOrientation();
    if (Screen::isLandscape(device) && !Screen::isLandscape(screen.orientation())) {
        applyOrientationScale(true);
    } else if (Screen::isPortrait(device) && !Screen::isPortrait(screen.orientation())) {
        applyOrientationScale(false);
    }
}

}  // namespace letrario
