// The one place the game modes draw their questions from: a uniform random row per mode's condition.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/Voltamot.h"

namespace letrario {

class QuerysBDD {
public:
    // Draws made while one is alive read in one transaction (a wheel's 25 letters): the file is
    // locked once for all of them instead of once per draw.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        bool began_ = false;
    };

    // Main answers already given in the current length group of a Letra game.
    static inline std::vector<std::string> wordsUseds;

    // Every draw answers no question (std::nullopt) when nothing matches or the database
    // cannot be opened; the caller decides what the player sees.
    static std::optional<Voltamot> GetQuestionRosco(int lletra);
    // A question of the letter not yet given in this duel, while there are any.
    static std::optional<Voltamot> GetQuestionDuelo(int lletra);
    // Forgets what the duel gave: the next draw starts a new one.
    static void newDuel();
    static std::optional<Voltamot> GetQuestionLetra(const std::string& lletra1, const std::string& lletra2,
                                                    int llargada, int posicio);
    static std::optional<Voltamot> GetQuestionEscalera(const std::string& pordre);
    // The main answer of a question of the theme, at most 11 characters long.
    static std::optional<std::string> GetQuestionCocoLoco(int tema);

    // The content database for the current language: "ES" for "es" and "ca", "FR" for "fr", else "EN".
    static std::string getName();
    static std::string getName(const std::string& idioma);

    // Finalises the prepared statements; the connection calls it before it closes.
    static void forgetStatements();

    // Makes the draws repeatable (tests).
    static void seed(std::uint32_t value);
};

}  // namespace letrario
