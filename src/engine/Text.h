// A text widget: font size, colour, bold, alignment, wrapping and rich-text tags.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Graphic.h"
#include "engine/RichText.h"

namespace letrario {

class TextMeasurer;

class Text : public Graphic {
public:
    enum class Align { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

    // One piece of a laid-out line, in layout units from the rectangle's top-left corner (y down).
    struct Piece {
        std::string text;
        float x = 0, y = 0, width = 0, size = 0;
        std::optional<Color> color;  // none: the widget's colour
        bool bold = false;
    };
    struct Line {
        std::vector<Piece> pieces;
        float width = 0, height = 0, top = 0;
    };

    const std::string& text() const { return text_; }
    void setText(std::string text);
    int fontSize() const { return fontSize_; }
    void setFontSize(int size);
    bool bold() const { return bold_; }
    void setBold(bool bold);
    Align alignment() const { return alignment_; }
    void setAlignment(Align align);
    bool richText() const { return richText_; }
    void setRichText(bool rich);
    bool wrap() const { return wrap_; }
    void setWrap(bool wrap);
    float lineSpacing() const { return lineSpacing_; }
    // With best fit on, a text too wide or too tall for its rectangle is drawn smaller, down to
    // minSize, so that a long word of another language stays inside its box.
    bool bestFit() const { return bestFit_; }
    void setBestFit(bool on);
    // The size the text is drawn at: its font size, or less when best fit shrinks it.
    int drawnSize() const;
    // What the player reads: the text without its tags (or as is when rich text is off).
    std::string displayedText() const;
    // The caret drawn after this many characters (code points) of the text; -1 for none.
    void setCaret(int index) { caret_ = index; }
    int caret() const { return caret_; }
    // Characters [from, to) of a one-line text drawn on a highlight (a selection); from == to
    // for none.
    void setSelection(int from, int to) {
        selectionFrom_ = from;
        selectionTo_ = to;
    }
    int selectionFrom() const { return selectionFrom_; }
    int selectionTo() const { return selectionTo_; }
    // Every text of the game is drawn at this factor of its size (the player's text size). A
    // text that no longer fits its box at the larger size shrinks back, at most to its designed
    // size (further with best fit), so a larger setting never cuts a text the design fitted.
    static void setGlobalScale(float scale);
    static float globalScale();
    // The width of a piece of plain text drawn in this widget's font and size.
    float widthOf(std::string_view plain) const;

    // The text laid out in the current rectangle.
    const std::vector<Line>& lines() const;
    void draw(DrawList& out, const DrawState& state) const override;
    bool preferredSize(Vec2& size) const override;
    void declare(Fields& f) override;

private:
    void layoutLines(float width, int size, std::vector<Line>& out, float& widest) const;
    const TextMeasurer* measurer() const;

    std::string text_;
    int fontSize_ = 32;
    bool bold_ = false;
    Align alignment_ = Align::MiddleCenter;
    bool richText_ = true;
    bool wrap_ = true;
    float lineSpacing_ = 1;
    int caret_ = -1;
    int selectionFrom_ = 0;
    int selectionTo_ = 0;
    bool bestFit_ = false;
    int minSize_ = 16;

    // Laid-out lines for the last width they were computed for.
    mutable std::vector<Line> lines_;
    mutable float linesWidth_ = -1;
    mutable float linesWidest_ = 0;
    mutable int linesSize_ = 0;
    mutable Vec2 linesBox_;
    mutable bool linesValid_ = false;
    mutable unsigned linesScale_ = 0;  // the global scale generation the lines were laid out for
    mutable Vec2 preferred_;
    mutable bool preferredValid_ = false;
    mutable unsigned preferredScale_ = 0;
};

}  // namespace letrario
