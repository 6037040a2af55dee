// One theme of the Rosco theme grid: its picture, name and the stars of its roscos.
#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"

namespace letrario {

class Button;
class Image;
class Text;

class ButtonTemaPref : public Component {
public:
    // The random theme of the list; it is stored as theme 0.
    static constexpr int TEMA_ALEATORI = 16;

    int tema = 0;
    std::string estrellaBuida;
    Image* imageTema = nullptr;
    Text* tematext = nullptr;
    // One star per numbered rosco of the theme, rosco 1 first; shown filled by default.
    std::vector<Image*> estrelles;
    Button* button = nullptr;

    void setImageTema(const std::string& sprite);
    void setTemaText(const std::string& text);
    // Shows the empty-star picture on star j (from 1).
    void setEstrella(int j);
    void amagarEstrelles();
    void openTema();
    // Stores the theme (16 as 0) and opens the rosco choice, or the game for the random theme.
    static void openTemaRosco(int tema);

    void declare(Fields& f) override;

protected:
    void start() override;
};

}  // namespace letrario
