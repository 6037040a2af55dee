// The fixed tables of the modes: Rosco themes, Duelo letter orders, Letra pairs and Escalera ladders.
#pragma once
#include <array>
#include <string>
#include <vector>

namespace letrario {

class VariablesTemes {
public:
    using Ladder = std::array<std::string, 6>;

    static const std::vector<std::string> nameTemes;  // translation keys, theme t at t - 1
    static const std::vector<int> lletresDueloEN;
    static const std::vector<int> lletresDueloIT;
    static const std::vector<int> lletresDueloFR;
    static const std::vector<int> lletresDueloES;
    static const std::vector<std::string> lletresLetraES;
    // Six sorted-letter keys of 4 to 9 letters, each the previous one plus a letter.
    static const std::vector<Ladder> nivellsEscaleraES;

    // Rosco themes offered: 16 in Spanish, 5 in French, 4 otherwise.
    static int getTemesLenghtStatic();
    static int getTemesLenghtStatic(const std::string& idioma);
    // Picture resource of theme element tema (stored theme − 1); negative gives the random theme's.
    static std::string getImageTema(int tema);

    static const std::vector<int>& getLletresDuelo();
    static const std::vector<int>& getLletresDuelo(const std::string& idioma);
    static int getTemesLenghtDueloStatic();
    static int getLletraDuelo(int pos);
    static std::string getLletraDueloString(int pos);

    static int getTemesLenghtLetraStatic();
    static std::string getLletrasLetra(int pos);

    static int getTemesLenghtEscaleraStatic();
    static const Ladder& getNivellEscalera(int pos);
};

}  // namespace letrario
