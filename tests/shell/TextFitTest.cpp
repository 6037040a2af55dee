// Every screen at the designed and the largest text size, in every interface language, drawn with the real fonts
// at the smallest phone size: no text is wider or taller than its box, and none runs into a
// neighbour (an icon, a chevron, another text) of the same control.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>

#include "app/GameShell.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "localisation/Frases.h"
#include "localisation/Idioma.h"
#include "settings/GameSettings.h"
#include "support/OffscreenGame.h"
#include "support/TestSupport.h"

namespace letrario {
namespace {

const std::filesystem::path kResources = std::filesystem::path(LETRARIO_SOURCE_DIR) / "resources";

// A rectangle in layout units (y up).
struct Box {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool empty() const { return right <= left || top <= bottom; }
    bool contains(const Box& o) const { return left <= o.left && o.right <= right && bottom <= o.bottom && o.top <= top; }
    bool overlaps(const Box& o, float margin) const {
        return left + margin < o.right && o.left + margin < right && bottom + margin < o.top && o.bottom + margin < top;
    }
};

Box worldBox(const RectTransform& r, Vec2 localMin, Vec2 localMax) {
    const Vec2 a = r.toWorld().apply(localMin), b = r.toWorld().apply(localMax);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

Box rectBox(const GameObject& o) { return worldBox(o.rect(), o.rect().localMin(), o.rect().localMax()); }

// Where the glyphs of a text are drawn: its laid-out lines, aligned in its rectangle as they are
// drawn.
Box inkBox(const Text& t) {
    const RectTransform& r = t.gameObject().rect();
    const Vec2 min = r.localMin(), max = r.localMax();
    const float boxW = max.x - min.x, boxH = max.y - min.y;
    const auto& lines = t.lines();
    float total = 0;
    for (const auto& line : lines) total += line.height;
    const int col = static_cast<int>(t.alignment()) % 3, row = static_cast<int>(t.alignment()) / 3;
    const float offsetY = row == 0 ? 0 : row == 1 ? (boxH - total) / 2 : boxH - total;
    float left = 1e9f, right = -1e9f;
    for (const auto& line : lines) {
        const float offsetX = col == 0 ? 0 : col == 1 ? (boxW - line.width) / 2 : boxW - line.width;
        for (const auto& p : line.pieces) {
            if (p.text.find_first_not_of(' ') == std::string::npos) continue;
            left = std::min(left, offsetX + p.x);
            right = std::max(right, offsetX + p.x + p.width);
        }
    }
    if (right < left || lines.empty()) return {};
    // A line's height holds the font's leading above and below the glyphs.
    const float pad = 0.12f * total / lines.size();
    return worldBox(r, {min.x + left, max.y - offsetY - total + pad}, {min.x + right, max.y - offsetY - pad});
}

bool shown(const GameObject& o) { return o.activeInHierarchy(); }

bool drawsSomething(const GameObject& o) {
    if (const Text* t = o.getComponent<Text>()) return !t->displayedText().empty();
    const Image* i = o.getComponent<Image>();
    return i && i->color().a > 0.05f && !i->sprite().empty();
}

// The hidden "Body" of every dialog under `o`.
void closedDialogs(GameObject& o, std::vector<GameObject*>& out) {
    for (const auto& child : o.children()) {
        if (child->name() == "Body" && !child->activeSelf() && o.name().rfind("Dialog", 0) == 0) out.push_back(child.get());
        else closedDialogs(*child, out);
    }
}

struct ScreenCase {
    std::string scene;
    std::string language;
    int textSize;
};

void PrintTo(const ScreenCase& c, std::ostream* out) {
    *out << c.scene << " in " << c.language << " at " << c.textSize << " %";
}

std::vector<ScreenCase> everyScreenInEveryLanguage() {
    std::set<std::string> scenes;
    for (const auto& f : std::filesystem::directory_iterator(kResources / "scenes"))
        if (f.path().extension() == ".json") scenes.insert(f.path().stem().string());
    std::vector<ScreenCase> cases;
    for (const auto& s : scenes)
        for (const char* l : {"es", "en", "fr", "pt", "it", "de", "ca", "hu", "ru"})
            for (int size : {100, 150}) cases.push_back({s, l, size});
    return cases;
}

class TextFitTest : public ::testing::TestWithParam<ScreenCase> {
protected:
    // Every fault of the screen as it stands, one line each.
    std::string faults(World& world) {
        std::ostringstream out;
        for (Text* t : world.findComponents<Text>()) {
            const GameObject& o = t->gameObject();
            if (!shown(o) || t->displayedText().empty()) continue;
            float height = 0, widest = 0;
            for (const auto& line : t->lines()) {
                height += line.height;
                widest = std::max(widest, line.width);
            }
            const Vec2 box = o.rect().size();
            const std::string what = o.path() + " \"" + t->displayedText() + "\"";
            if (widest > box.x + 1) out << what << ": " << widest << " wide in a box of " << box.x << "\n";
            // A line's height holds the leading under the glyphs; a third of a line more than the
            // box still shows every glyph.
            const float line = t->lines().empty() ? 0 : height / t->lines().size();
            if (height > box.y + line / 3 + 1) out << what << ": " << height << " high in a box of " << box.y << "\n";
            const Box ink = inkBox(*t);
            if (ink.empty() || !o.parent()) continue;
            for (const auto& sibling : o.parent()->children()) {
                if (sibling.get() == &o || !shown(*sibling) || !drawsSomething(*sibling)) continue;
                const Text* other = sibling->getComponent<Text>();
                const Box theirs = other ? inkBox(*other) : rectBox(*sibling);
                // Each pair of texts is looked at once.
                if (other && other < t) continue;
                // A picture under the whole text is its backdrop (a tile, a badge).
                if (!other && theirs.contains(ink)) continue;
                if (ink.overlaps(theirs, 1))
                    out << what << ": runs into " << sibling->name() << "\n";
            }
        }
        return out.str();
    }
};

TEST_P(TextFitTest, NoTextIsCutOrRunsIntoAnother) {
    const ScreenCase& c = GetParam();
    test::TempDir dir;
    test::OffscreenGame g(kResources, dir.path(), 360, 640);
    g.settings->setString("IDIOMA", c.language);
    GameShell shell(*g.engine, g.backend);
    GameSettings::setTextSize(c.textSize);
    Idioma::updateTranslations();
    ASSERT_TRUE(g.engine->world().loadSceneNow(c.scene));
    g.frames(1.5);
    const std::string opened = faults(g.engine->world());
    EXPECT_TRUE(opened.empty()) << "as the screen opens:\n" << opened;
    // Every dialog of the screen, shown: the card and its buttons are laid out for it.
    // A results screen picks its praise at random: every one of them must fit where it stands.
    std::set<std::string> praise;
    for (const auto& [prefix, count] : {std::pair{"muyBien", Frases::tip_muyBien}, {"regular", Frases::tip_regular},
                                        {"mal", Frases::tip_mal}})
        for (int i = 1; i <= count; ++i) praise.insert(Idioma::getText(prefix + std::to_string(i)));
    for (Text* t : g.engine->world().findComponents<Text>()) {
        if (!praise.count(t->text())) continue;
        const std::string chosen = t->text();
        for (const auto& phrase : praise) {
            t->setText(phrase);
            const std::string f = faults(g.engine->world());
            EXPECT_TRUE(f.empty()) << "with the praise \"" << phrase << "\":\n" << f;
        }
        t->setText(chosen);
    }
    std::vector<GameObject*> bodies;
    for (const auto& root : g.engine->world().roots()) closedDialogs(*root, bodies);
    for (GameObject* body : bodies) body->setActive(true);
    const bool anyDialog = !bodies.empty();
    if (anyDialog) {
        g.frames(0.5);
        const std::string withDialogs = faults(g.engine->world());
        EXPECT_TRUE(withDialogs.empty()) << "with its dialogs shown:\n" << withDialogs;
    }
    GameSettings::setTextSize(100);
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, TextFitTest, ::testing::ValuesIn(everyScreenInEveryLanguage()),
                         [](const auto& info) { return info.param.scene + "_" + info.param.language + "_" + std::to_string(info.param.textSize);
                         });

}  // namespace
}  // namespace letrario
