// The boards and medals the game's own services screens list: names, pictures and what unlocks each medal.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace letrario {

class ServicesCatalogue {
public:
    struct Board {
        std::string id;       // the GPSID value
        std::string modeTag;  // translation tag of the mode's name
        std::string picture;  // the mode's picture
        std::string scoreTag = "best_score";  // what its number counts
    };
    // The timed Rosco's board: the stars of the timed wheels. It lives on this device only (the
    // game services have no board for it).
    static constexpr const char* kRoscoTimeBoard = "leaderboard_rosco_time_local";
    enum class Metal { Bronze, Silver, Gold };
    // How a medal is won: stars over all Roscos, or points in one level of a mode.
    enum class Rule { RoscoStars, DueloLetter, LetraPair, CocoTheme };
    struct Medal {
        std::string id;
        std::string modeTag;
        std::string picture;  // the mode's picture
        Metal metal;
        Rule rule;
        int amount;  // stars to collect, or points to reach
        int level;   // the level (1-based theme) where the points count; 0 for stars
    };

    // The four boards the results screens report to, in the order of the main menu.
    static const std::vector<Board>& boards();
    // The twelve medals, by mode (Rosco, Duelo, Letra, CocoLoco) and metal.
    static const std::vector<Medal>& medals();
    // Index in boards(); -1 when no board has that id.
    static int boardIndex(const std::string& id);

    static std::string metalName(Metal metal);
    static std::string metalPicture(Metal metal);
    // "Collect 8 stars in the Rosco", "Score 3 points with the letter D"... in the current language.
    static std::string unlockHint(const Medal& medal);
    // A stored day (ticks of its midnight) as the current language writes dates.
    static std::string dateText(std::int64_t ticks);
    // Replaces every "{key}" in a text.
    static std::string fill(std::string text, const std::string& key, const std::string& value);

    // Where the back key leads from the boards and medals screens, given the screen that
    // opened them: back there, except that a results screen would award its coins again, so
    // its mode's list stands in for it; the main screen when nothing is known.
    static std::string backScene(const std::string& origin);
    static bool isResultsScene(const std::string& scene);
};

}  // namespace letrario
