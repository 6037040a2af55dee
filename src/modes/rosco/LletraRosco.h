// One letter tile of the Rosco wheel: its question, and whether it is open, asked, right or wrong.
#pragma once
#include <string>

#include "content/Voltamot.h"
#include "engine/Component.h"

namespace letrario {

class Button;
class CanvasGame;
class GameObject;
class Image;
class Text;

// The state shows twice, so that the wheel reads without colour vision: by the tint of the
// tile and by a mark (a tick for right, a cross for wrong, a ring around the letter asked).
// Right and wrong are final for the selection operations.
class LletraRosco : public Component {
public:
    static constexpr const char* COLOR_CORRECTE = "CDDC39";
    static constexpr const char* COLOR_INCORRECTE = "e57373";
    static constexpr const char* COLOR_SELECCIONADA = "FFFFFFFF";
    static constexpr const char* COLOR_OBERTA = "FFFFFF80";

    Voltamot pregunta;
    // Position in the ring, 0-based.
    int numLletra = 0;
    // Position in the wheel's alphabet (differs from numLletra only when letters were left out).
    int posAlfabet = 0;
    bool esCorrecte = false;
    bool esIncorrecte = false;
    bool esSeleccionada = false;
    CanvasGame* canvasGame = nullptr;

    // --- from the template
    Button* b = nullptr;
    Image* image = nullptr;
    Text* textLletra = nullptr;
    GameObject* marca = nullptr;      // the badge that holds the tick or the cross
    Image* imageMarca = nullptr;
    std::string spriteCorrecte;
    std::string spriteIncorrecte;
    GameObject* anell = nullptr;      // the ring around the letter asked

    void setPropietats(const Voltamot& question, int num, CanvasGame* game);
    void setLletra(const std::string& lletra);
    const std::string& getTextLletra() const { return lletra_; }
    void setShape();
    bool esSeleccionable() const { return !esCorrecte && !esIncorrecte; }
    void setSeleccionada();
    void setDeseleccionada();
    void setCorrecte();
    void setIncorrecte();
    // Judges the player's text; a wrong text marks the tile wrong.
    bool esCorrect(const std::string& textJugador);
    void click();

    void declare(Fields& f) override;

protected:
    void awake() override;
    void start() override;

private:
    std::string lletra_;
};

}  // namespace letrario
