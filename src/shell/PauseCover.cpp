/*
 * Builds and toggles one full-screen panel with a title and a hint, found again by its name in the
 * world, so no pointer to it is kept here. The first show() that finds no cover creates it with
 * its two texts. Later calls just switch the same object on or off, and isShown() reads that state
 * back.
 */
#include "shell/PauseCover.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "localisation/Idioma.h"

namespace letrario {
namespace {

GameObject* label(World& world, GameObject* parent, const char* name, const std::string& text, int size, float y,
                  float height) {
    GameObject* o = world.createObject(name, parent);
    RectTransform& r = o->rect();
    r.anchorMin = {0, 0.5f};
    r.anchorMax = {1, 0.5f};
    r.anchoredPosition = {0, y};
    r.sizeDelta = {-80, height};
    auto* t = o->addComponent<Text>();
    t->setText(text);
    t->setFontSize(size);
    // Size above 40 marks the heading: "Title" at 72 is bold and fully opaque, "Hint" at 34 is
    // plain at 0.8 opacity.
    t->setBold(size > 40);
    t->setBestFit(true);
    t->setColor(Color(1, 1, 1, size > 40 ? 1.0f : 0.8f));
    t->setRaycastTarget(false);
    return o;
}

}  // namespace

void PauseCover::show(World& world, bool shown) {
    GameObject* cover = world.find(kName, true);
    if (!shown) {
        // Hiding a cover that was never made creates nothing.
        if (cover && cover->activeInHierarchy()) cover->setActive(false);
        return;
    }
    if (!cover) {
        cover = world.createObject(kName);
        RectTransform& r = cover->rect();
        r.anchorMin = {0, 0};
        r.anchorMax = {1, 1};
        r.sizeDelta = {0, 0};
        cover->addComponent<Image>()->setColor(Color(0.078f, 0.125f, 0.227f, 1));
        label(world, cover, "Title", Idioma::getText("paused"), 72, 50, 110);
        label(world, cover, "Hint", Idioma::getText("paused_hint"), 34, -50, 90);
    }
    if (!cover->activeInHierarchy()) cover->setActive(true);
}

bool PauseCover::isShown(const World& world) {
    GameObject* cover = world.find(kName, true);
    return cover && cover->activeInHierarchy();
}

}  // namespace letrario
