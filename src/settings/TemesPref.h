// The current selection (theme, rosco, Duelo letter, Letra pair, Rosco against the clock) handed
// from a list to its game.
#pragma once
#include <string>

namespace letrario {

class TemesPref {
public:
    static void saveTema(int tema);
    static int getTema();
    // The Rosco's random theme (16) is stored as 0.
    static void saveTemaRosco(int tema);
    static void saveRosco(int rosco);
    static int getRosco();
    static void saveLletra(int lletra);
    static int getLletra();
    static void saveLletras(const std::string& lletras);
    static std::string getLletras();
    static void saveTimeRosco(bool isTimeRosco);
    static bool isTimeRosco();
};

}  // namespace letrario
