// One rung of the word ladder: its question, its drop zones and the letter tiles dealt into them.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "content/Voltamot.h"
#include "engine/Component.h"

namespace letrario {

class CanvasGameEscalera;
class DropZone;
class Draggable;

// The zones are the row's DropZone descendants in hierarchy order: zone i takes the word's
// letter i. Rows carry distinct names.
class ParaulaSlot : public Component {
public:
    std::string letter = "EscaleraLetterTile";  // the tile template
    CanvasGameEscalera* canvasGameEscalera = nullptr;
    std::optional<Voltamot> p;  // the rung's question, once dealt

    // Deals the rung whose key is `paraula`; `paraulaVella` is the previous rung's key, or ""
    // for the first rung. False (and nothing dealt) when no word has that key or the row has
    // too few zones for it.
    bool setParaula(const std::string& paraulaVella, const std::string& paraula);
    // paraulaVella without the first occurrence of c (unchanged when c does not occur).
    static std::u32string remove(std::u32string paraulaVella, char32_t c);
    // The labels of the row's tiles in zone order.
    std::string getParaula() const;
    bool esCorrecteParaula() const;
    // Reports the rung once, the first time its word is right.
    void validateParaula();
    void setCorrecte();
    void dissableSlotsOnly();
    void dissableSlots();
    void enableSlots();

    bool isDealt() const { return p.has_value(); }
    bool isSolved() const { return solved_; }
    std::vector<DropZone*> zones() const;
    // The tile of each zone, in zone order (none for a zone without one).
    std::vector<Draggable*> tiles() const;
    // The answer as the tiles spell it, normalised (lower case, no accents).
    const std::u32string& paraulaNeta() const { return word_; }

    void declare(Fields& f) override;

private:
    bool solved_ = false;
    std::u32string word_;
};

}  // namespace letrario
