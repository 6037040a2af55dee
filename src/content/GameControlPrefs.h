// The Rosco alphabets of each content language and the stars that stand for each theme.
#pragma once
#include <array>
#include <string>
#include <vector>

namespace letrario {

class GameControlPrefs {
public:
    static const std::vector<std::string> lletresEN;
    static const std::vector<std::string> lletresIT;
    static const std::vector<std::string> lletresFR;
    static const std::vector<std::string> lletresES;
    static constexpr std::array<int, 17> estrellesXNivell = {75, 0, 1, 3, 5, 8, 11, 15, 19, 24, 29, 35, 41, 48, 55, 65, 75};

    // The alphabet of the current language ("en", "fr", "it" have their own; everything else is Spanish).
    static const std::vector<std::string>& getLletres();
    static const std::vector<std::string>& getLletres(const std::string& idioma);
    static int getNumLletres();
};

}  // namespace letrario
