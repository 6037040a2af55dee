/*
 * Fills a scrolled list with the medal catalogue, matching each medal against its stored unlock
 * time. awake() sets where the back button leads, then start() runs refresh(), which the declared
 * "refresh" action can also run later. A refresh keeps nothing from the previous one: it updates
 * the counter, removes the old children and makes new sections and rows from the two templates.
 */
#include "shell/CanvasAchievements.h"

#include "engine/CanvasGroup.h"
#include "engine/Color.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "localisation/Idioma.h"
#include "shell/BackButton.h"
#include "shell/LocalGameServices.h"
#include "shell/ServicesCatalogue.h"

namespace letrario {
namespace {
// Bright enough to read at 4.5:1 on the row even while the locked row is dimmed.
const Color kLockedText = *Color::fromHex("BAC5D8");
const Color kDateText = *Color::fromHex("7ED957");

// A missing row, path or Text is passed over silently, so a template may lack one of the parts.
// Without a colour the text keeps the template's own.
void setText(GameObject* row, const char* path, const std::string& text, const Color* color = nullptr) {
    GameObject* o = row ? row->find(path) : nullptr;
    Text* t = o ? o->getComponent<Text>() : nullptr;
    if (!t) return;
    t->setText(text);
    if (color) t->setColor(*color);
}

void setPicture(GameObject* row, const char* path, const std::string& sprite) {
    GameObject* o = row ? row->find(path) : nullptr;
    if (Image* image = o ? o->getComponent<Image>() : nullptr) image->setSprite(sprite);
}
}  // namespace

void CanvasAchievements::declare(Fields& f) {
    f.object("content", content);
    f.templateName("sectionTemplate", sectionTemplate);
    f.templateName("rowTemplate", rowTemplate);
    f.component("textCount", textCount);
    f.action("refresh", [this] { refresh(); });
}

void CanvasAchievements::awake() {
    if (auto* back = gameObject().getComponent<BackButton>()) {
        back->scene = ServicesCatalogue::backScene(LocalGameServices::returnScene());
        // The revisit mark is set on entering this screen, not when the back button is pressed,
        // and for results scenes only.
        if (ServicesCatalogue::isResultsScene(back->scene)) LocalGameServices::markRevisit(back->scene);
    }
}

void CanvasAchievements::start() { refresh(); }

void CanvasAchievements::refresh() {
    const auto& medals = ServicesCatalogue::medals();
    int won = 0;
    // The comparison adds 0 or 1, so this counts medals whose unlock time is above zero. The rows
    // below use the same test, which keeps the counter and the list in agreement.
    for (const auto& medal : medals) won += LocalGameServices::unlockedOn(medal.id) > 0;
    if (textCount) textCount->setText(std::to_string(won) + " / " + std::to_string(medals.size()));
    if (!content) return;

    // The old sections are removed first; otherwise a second refresh would add another copy of the
    // list below them.
    for (const auto& child : content->children()) {
        child->setActive(false);
        world().destroy(child.get());
    }
    GameObject* section = nullptr;
    std::string sectionMode;
    for (const auto& medal : medals) {
        // A new section starts whenever the mode differs from the previous medal's. Modes A, A, B
        // give two sections, but A, B, A would give three, so the catalogue has to keep a mode's
        // medals together.
        if (!section || medal.modeTag != sectionMode) {
            section = world().instantiate(sectionTemplate, content);
            if (!section) return;
            sectionMode = medal.modeTag;
            setPicture(section, "Header/Icon", medal.picture);
            setText(section, "Header/Name", Idioma::getText(medal.modeTag));
        }
        // A section template without a "Medals" child takes the rows directly.
        GameObject* list = section->find("Medals");
        GameObject* row = world().instantiate(rowTemplate, list ? list : section);
        if (!row) return;
        const std::int64_t unlocked = LocalGameServices::unlockedOn(medal.id);
        setText(row, "Name", ServicesCatalogue::metalName(medal.metal));
        if (unlocked > 0) {
            setPicture(row, "Picture", ServicesCatalogue::metalPicture(medal.metal));
            setText(row, "Status",
                    ServicesCatalogue::fill(Idioma::getText("unlocked_on"), "date", ServicesCatalogue::dateText(unlocked)),
                    &kDateText);
        } else {
            setPicture(row, "Picture", "medal_locked");
            // Replaces the plain metal name written above with the metal followed by the locked
            // label.
            setText(row, "Name", ServicesCatalogue::metalName(medal.metal) + " · " + Idioma::getText("medal_locked"),
                    &kLockedText);
            setText(row, "Status", ServicesCatalogue::unlockHint(medal), &kLockedText);
            if (auto* group = row->getComponent<CanvasGroup>()) group->alpha = 0.75f;
        }
    }
}

}  // namespace letrario
