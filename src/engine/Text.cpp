/*
 * Breaks a string into lines of styled pieces and turns them into draw commands, with a selection
 * and a caret where set. Setters only mark the cached layouts as stale; lines() lays the text out
 * again when the text, box width or global scale has changed, and shrinks the font when allowed.
 * Code that needs linesSize_ calls lines() first, as draw, drawnSize and widthOf do. preferredSize
 * keeps a separate unwrapped layout that does not depend on the box. The global scale is shared by
 * all texts, and a counter tells each one that its layout is out of date.
 */
#include "engine/Text.h"

#include <algorithm>

#include "engine/EngineContext.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/TextMeasurer.h"
#include "engine/Utf8.h"

namespace letrario {
namespace {

// Used when a text is measured before it joins a world.
class RoughMeasurer : public TextMeasurer {
public:
    // Counts characters, not bytes, at a fixed share of the size: four characters at size 20 are
    // 44 wide, or 48 in bold.
    float textWidth(std::string_view text, float size, bool bold) const override {
        return static_cast<float>(utf8::length(text)) * size * (bold ? 0.6f : 0.55f);
    }
    float lineHeight(float size) const override { return size * 1.2f; }
};

}  // namespace

void Text::declare(Fields& f) {
    Graphic::declare(f);
    f.text("text", text_);
    f.integer("size", fontSize_);
    f.boolean("bold", bold_);
    f.choice("align", alignment_,
             {{"upperLeft", Align::UpperLeft}, {"upperCenter", Align::UpperCenter}, {"upperRight", Align::UpperRight},
              {"middleLeft", Align::MiddleLeft}, {"middleCenter", Align::MiddleCenter},
              {"middleRight", Align::MiddleRight}, {"lowerLeft", Align::LowerLeft},
              {"lowerCenter", Align::LowerCenter}, {"lowerRight", Align::LowerRight}});
    f.boolean("richText", richText_);
    f.boolean("wrap", wrap_);
    f.number("lineSpacing", lineSpacing_);
    f.boolean("bestFit", bestFit_);
    f.integer("minSize", minSize_);
    f.actionText("setText", [this](const std::string& t) { setText(t); });
    // The members are passed above directly and not through the setters, so both cached layouts
    // are dropped by hand.
    linesValid_ = preferredValid_ = false;
}

// An unchanged value returns early and keeps the cached layouts, so setting the same text every
// frame costs no new layout.
#define LETRARIO_TEXT_SETTER(name, field, type) \
    void Text::name(type value) {               \
        if (field == value) return;             \
        field = std::move(value);               \
        linesValid_ = preferredValid_ = false;  \
    }
LETRARIO_TEXT_SETTER(setText, text_, std::string)
LETRARIO_TEXT_SETTER(setFontSize, fontSize_, int)
LETRARIO_TEXT_SETTER(setBold, bold_, bool)
LETRARIO_TEXT_SETTER(setAlignment, alignment_, Align)
LETRARIO_TEXT_SETTER(setRichText, richText_, bool)
LETRARIO_TEXT_SETTER(setWrap, wrap_, bool)
LETRARIO_TEXT_SETTER(setBestFit, bestFit_, bool)
#undef LETRARIO_TEXT_SETTER

std::string Text::displayedText() const { return richText_ ? RichText::plain(text_) : text_; }

const TextMeasurer* Text::measurer() const {
    static const RoughMeasurer rough;
    // Without a world the rough measurer answers and context() is not asked. The returned pointer
    // is not owned by the caller.
    if (!gameObject().world()) return &rough;
    return &context().textMeasurer();
}

// Works in two passes: words are gathered into lines and pieces, then each line gets its height
// and top. A width of 0 turns wrapping off, which preferredSize uses. The result has at least one
// line, even for an empty text.
void Text::layoutLines(float width, int fontSize, std::vector<Line>& out, float& widest) const {
    out.clear();
    widest = 0;
    const TextMeasurer& m = *measurer();
    std::vector<RichText::Run> runs;
    if (richText_) {
        runs = RichText::parse(text_);
    } else {
        runs.push_back({text_, {}, {}, false});
    }

    out.emplace_back();
    // Fetches the last line afresh, because emplace_back on out can move the lines and leave older
    // pointers dangling.
    auto lineOf = [&]() -> Line& { return out.back(); };
    auto addWord = [&](const std::string& word, const RichText::Run& run) {
        // A run with its own size keeps it, so the shrinking in lines() changes only the runs
        // without one.
        const float size = run.size.value_or(static_cast<float>(fontSize));
        const bool bold = bold_ || run.bold;
        const float w = m.textWidth(word, size, bold);
        Line* line = &lineOf();
        // Wrap before a word that does not fit, unless it is the first of its line.
        if (wrap_ && width > 0 && !line->pieces.empty() && line->width + w > width + 0.01f) {
            std::string trimmed = word;
            while (!trimmed.empty() && trimmed.front() == ' ') trimmed.erase(trimmed.begin());
            // With width 100 and a line of 70, a word of 40 would reach 110 and comes here. Its
            // leading blanks are dropped, and a word of blanks alone leaves the new line empty.
            out.emplace_back();
            line = &lineOf();
            if (trimmed.empty()) return;
            const float tw = m.textWidth(trimmed, size, bold);
            line->pieces.push_back({trimmed, 0, 0, tw, size, run.color, bold});
            line->width = tw;
            return;
        }
        Piece* last = line->pieces.empty() ? nullptr : &line->pieces.back();
        // Words of the same style grow one piece. The joined text is measured as a whole, since
        // its width can differ from the sum of its words.
        if (last && last->size == size && last->bold == bold && last->color == run.color) {
            last->text += word;
            last->width = m.textWidth(last->text, size, bold);
            line->width = last->x + last->width;
        } else {
            line->pieces.push_back({word, line->width, 0, w, size, run.color, bold});
            line->width += w;
        }
    };

    for (const auto& run : runs) {
        std::string word;
        // Going byte by byte is fine for UTF-8, because a blank or line break never occurs inside
        // a longer character.
        for (char ch : run.text) {
            if (ch == '\n') {
                if (!word.empty()) addWord(word, run);
                word.clear();
                // Opens a line for every break, so "a\n\nb" gives three lines with an empty one
                // between.
                out.emplace_back();
            } else if (ch == ' ') {
                // A blank ends a word and travels with the word before it.
                word += ch;
                addWord(word, run);
                word.clear();
            } else {
                word += ch;
            }
        }
        // The end of a run also ends a word, so a line may break where the style changes inside a
        // word.
        if (!word.empty()) addWord(word, run);
    }

    float top = 0;
    for (auto& line : out) {
        float lineSize = 0;
        for (const auto& p : line.pieces) lineSize = std::max(lineSize, p.size);
        // An empty line has no pieces to measure and takes the height of the base size.
        if (lineSize == 0) lineSize = static_cast<float>(fontSize);
        line.height = m.lineHeight(lineSize) * lineSpacing_;
        line.top = top;
        // Trailing blanks do not count for alignment.
        if (!line.pieces.empty()) {
            // The blanks stay in the piece's text and only leave the widths, so a centred or
            // right-aligned line is placed by its visible part.
            Piece& last = line.pieces.back();
            std::string trimmed = last.text;
            while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
            if (trimmed.size() != last.text.size()) {
                last.width = m.textWidth(trimmed, last.size, last.bold);
                line.width = last.x + last.width;
            }
        }
        for (auto& p : line.pieces) p.y = top + (line.height - m.lineHeight(p.size) * lineSpacing_);
        widest = std::max(widest, line.width);
        top += line.height;
    }
}

namespace {
float textScale = 1;
// Goes up with each change of scale. A layout remembers the number it was made with, so no list of
// texts has to be told.
unsigned textScaleGeneration = 1;
// Adds a half to round to the nearest size: 15 at scale 1.25 is 18.75 and gives 19.
int scaledSize(int size) { return textScale == 1 ? size : static_cast<int>(size * textScale + 0.5f); }
}  // namespace

void Text::setGlobalScale(float scale) {
    // A scale of zero or less is ignored, and the same scale again leaves the layouts valid.
    if (scale <= 0 || scale == textScale) return;
    textScale = scale;
    ++textScaleGeneration;
}

float Text::globalScale() { return textScale; }

const std::vector<Text::Line>& Text::lines() const {
    const Vec2 box = gameObject().rect().size();
    const float width = box.x;
    // The box height counts only when the font may shrink; otherwise a change of height alone
    // reuses the lines.
    if (!linesValid_ || linesScale_ != textScaleGeneration || width != linesWidth_ ||
        ((bestFit_ || textScale != 1) && box.y != linesBox_.y)) {
        int size = scaledSize(fontSize_);
        // Without best fit a scaled text gives back only what the scale added.
        const int smallest = bestFit_ ? std::min(minSize_, fontSize_) : fontSize_;
        layoutLines(width, size, lines_, linesWidest_);
        // Smaller steps until the text fits its box: no line wider, no more lines than it holds.
        auto overflows = [&] {
            float height = 0;
            for (const auto& l : lines_) height += l.height;
            return linesWidest_ > width + 0.5f || height > box.y + 0.5f;
        };
        while ((bestFit_ || size > fontSize_) && width > 0 && size > smallest && overflows()) {
            // Each step needs a new layout, since a smaller font wraps differently. From 20 with a
            // minimum of 11 the sizes go 18, 16, 14, 12 and then 11, where max stops the last
            // step. Without best fit, a text scaled from 20 to 30 never goes below 20.
            size = std::max(smallest, size - 2);
            layoutLines(width, size, lines_, linesWidest_);
        }
        linesSize_ = size;
        linesWidth_ = width;
        linesBox_ = box;
        linesValid_ = true;
        linesScale_ = textScaleGeneration;
    }
    return lines_;
}

int Text::drawnSize() const {
    // Called for its side effect: it brings linesSize_ up to date.
    lines();
    return linesSize_;
}

bool Text::preferredSize(Vec2& size) const {
    if (!preferredValid_ || preferredScale_ != textScaleGeneration) {
        std::vector<Line> unwrapped;
        float widest = 0;
        // Only line breaks in the text split it here, and best fit plays no part, so the answer is
        // the full size the text would like.
        layoutLines(0, scaledSize(fontSize_), unwrapped, widest);
        preferredScale_ = textScaleGeneration;
        float height = 0;
        for (const auto& l : unwrapped) height += l.height;
        preferred_ = {widest, height};
        preferredValid_ = true;
    }
    size = preferred_;
    return true;
}

void Text::draw(DrawList& out, const DrawState& state) const {
    const Color base = drawnColor(state.alpha);
    const RectTransform& r = gameObject().rect();
    const std::vector<Line>& laid = lines();
    const Vec2 mn = r.localMin(), mx = r.localMax();
    const float boxW = mx.x - mn.x, boxH = mx.y - mn.y;
    float total = 0;
    for (const auto& l : laid) total += l.height;
    // Relies on the alignments being numbered row by row from the upper left: middle right is 5,
    // so 5 % 3 gives column 2 and 5 / 3 gives row 1.
    const int col = static_cast<int>(alignment_) % 3;
    const int row = static_cast<int>(alignment_) / 3;
    // In a box 100 high, lines of 40 in total start at 30 when centred and at 60 when low. Taller
    // text gives a negative offset and sticks out above the box.
    const float offsetY = row == 0 ? 0 : row == 1 ? (boxH - total) / 2 : boxH - total;
    const float scale = r.worldScale().y * state.fit.scale;

    // Where character `index` of the one-line text stands, in layout units from the left.
    auto xOfCharacter = [&](int index) {
        // Decoded first, so that index counts characters and the cut cannot fall inside a
        // multi-byte one. An index past the end is held to the text's length.
        const std::u32string all = utf8::decode(displayedText());
        const std::string before = utf8::encode(std::u32string_view(all).substr(0, std::min<size_t>(index, all.size())));
        const float lineWidth = laid.empty() ? 0 : laid.front().width;
        const float offsetX = col == 0 ? 0 : col == 1 ? (boxW - lineWidth) / 2 : boxW - lineWidth;
        return offsetX + measurer()->textWidth(before, static_cast<float>(linesSize_), bold_);
    };
    const float lineH = measurer()->lineHeight(static_cast<float>(linesSize_));
    // Added before the pieces, so the highlight comes ahead of the text in the draw list. An empty
    // selection draws nothing.
    if (selectionTo_ > selectionFrom_ && base.a > 0) {
        const float x0 = xOfCharacter(selectionFrom_), x1 = xOfCharacter(selectionTo_);
        const Vec2 topLeft = state.fit.toScreen(r.toWorld().apply({mn.x + x0, mx.y - offsetY}));
        DrawCommand& cmd = out.add(DrawCommand::Kind::Rect);
        cmd.rect = {topLeft.x, topLeft.y, (x1 - x0) * scale, lineH * scale};
        cmd.color = {0.35f, 0.6f, 1.0f, 0.45f * base.a};
    }
    for (const auto& line : laid) {
        const float offsetX = col == 0 ? 0 : col == 1 ? (boxW - line.width) / 2 : boxW - line.width;
        for (const auto& p : line.pieces) {
            // A piece with its own colour keeps it, and follows the widget's fades and alpha.
            const Color c = p.color ? Color{p.color->r * tint().r, p.color->g * tint().g, p.color->b * tint().b,
                                            p.color->a * tint().a * state.alpha}
                                    : base;
            if (c.a <= 0) continue;
            // Local y grows upward while offsets and piece positions count down from the top,
            // hence the subtraction from mx.y.
            const Vec2 topLeft = state.fit.toScreen(r.toWorld().apply({mn.x + offsetX + p.x, mx.y - offsetY - p.y}));
            DrawCommand& cmd = out.add(DrawCommand::Kind::Text);
            cmd.text = p.text;
            cmd.rect = {topLeft.x, topLeft.y, p.width * scale, p.size * scale};
            cmd.fontSize = p.size * scale;
            cmd.bold = p.bold;
            cmd.color = c;
        }
    }
    // A negative caret_ means no caret. Its width is held to at least 1, so it does not vanish at
    // small scales: 0.3 would give only 0.6.
    if (caret_ >= 0) {
        // The caret stands after the first `caret_` characters of a one-line text.
        const Vec2 topLeft = state.fit.toScreen(r.toWorld().apply({mn.x + xOfCharacter(caret_), mx.y - offsetY}));
        DrawCommand& cmd = out.add(DrawCommand::Kind::Rect);
        cmd.rect = {topLeft.x, topLeft.y, std::max(1.0f, 2 * scale), lineH * scale};
        cmd.color = base;
    }
}

float Text::widthOf(std::string_view plain) const {
    // Makes sure that the width is measured at the size the text is drawn with, after any
    // shrinking.
    lines();
    return measurer()->textWidth(plain, static_cast<float>(linesSize_ > 0 ? linesSize_ : fontSize_), bold_);
}

}  // namespace letrario
