/*
 * Holds the fixed lists of leaderboards and medals and turns their entries into texts for the
 * player. A medal's rule decides which translated sentence unlockHint() takes and how levelName()
 * finds the name put into it, and fill() replaces the marks in braces for hints and dates alike.
 * The last two functions sort scene names, to find the way back from the boards and to recognise a
 * results screen.
 */
#include "shell/ServicesCatalogue.h"

#include <map>
#include <stdexcept>

#include "GpsIds.h"
#include "coins/DailyBonusDate.h"
#include "content/GameControlPrefs.h"
#include "content/VariablesTemes.h"
#include "engine/Logs.h"
#include "localisation/Idioma.h"
#include "progress/GamePrefs.h"

namespace letrario {
namespace {

// Pads to two places: 7 gives "07", 12 gives "12".
std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// The name of what is played at a level of a mode, or the level number when there is none.
std::string levelName(ServicesCatalogue::Rule rule, int level) {
    // Levels count from 1 and the lists from 0, so level 4 reads entry 3.
    const int pos = level - 1;
    try {
        switch (rule) {
            case ServicesCatalogue::Rule::DueloLetter: return VariablesTemes::getLletraDueloString(pos);
            case ServicesCatalogue::Rule::LetraPair: return VariablesTemes::getLletrasLetra(pos);
            case ServicesCatalogue::Rule::CocoTheme:
                // at() throws for a position outside the list. Level 0 would give -1, which
                // becomes a huge size_t and is caught below as well.
                return Idioma::getText(VariablesTemes::nameTemes.at(static_cast<size_t>(pos)));
            case ServicesCatalogue::Rule::RoscoStars: break;
        }
    } catch (const std::out_of_range&) {
        // A level missing from the list costs the hint its name, not the whole screen: it is
        // logged and the plain number is used.
        Logs::warn("medal hint: level " + std::to_string(level) + " is not in the mode's list");
    }
    return std::to_string(level);
}

}  // namespace

const std::vector<ServicesCatalogue::Board>& ServicesCatalogue::boards() {
    // Built on the first call and shared after that, so references to its entries stay valid.
    // boardIndex() returns positions in this order, so moving an entry changes its index.
    static const std::vector<Board> list = {
        {GPSID::leaderboard_rosco_kids, "mode_rosco", "mode_rosco", "stars"},
        {GPSID::leaderboard_duelo_kids, "mode_duelo", "mode_duelo"},
        {GPSID::leaderboard_letra_a_letra_kids, "mode_letra", "mode_letra"},
        {GPSID::leaderboard_coco_loco_kids, "mode_cocoloco", "mode_cocoloco"},
        {kRoscoTimeBoard, "mode_rosco_time", "mode_rosco_time", "stars"},
    };
    return list;
}

// The last two values of an entry are the amount and the level. The Rosco entries carry level 0
// because their hint counts stars and names no level.
const std::vector<ServicesCatalogue::Medal>& ServicesCatalogue::medals() {
    // The results screens unlock them: the Rosco at 8, 29 and 65 of its 75 stars in all (the
    // same share of the stars a language offers, GameControlPrefs::escalaEstrelles); the other modes
    // when the best score of theme 4, 9 and 14 reaches the mode's threshold.
    static const std::vector<Medal> list = {
        {GPSID::achievement_rosco__bronce, "mode_rosco", "mode_rosco", Metal::Bronze, Rule::RoscoStars, 8, 0},
        {GPSID::achievement_rosco__plata, "mode_rosco", "mode_rosco", Metal::Silver, Rule::RoscoStars, 29, 0},
        {GPSID::achievement_rosco__oro, "mode_rosco", "mode_rosco", Metal::Gold, Rule::RoscoStars, 65, 0},
        {GPSID::achievement_duelo__bronce, "mode_duelo", "mode_duelo", Metal::Bronze, Rule::DueloLetter,
         GamePrefs::DUELO_VALOR_OBRIR_NOU_NIVELL, 4},
        {GPSID::achievement_duelo__plata, "mode_duelo", "mode_duelo", Metal::Silver, Rule::DueloLetter,
         GamePrefs::DUELO_VALOR_OBRIR_NOU_NIVELL, 9},
        {GPSID::achievement_duelo__oro, "mode_duelo", "mode_duelo", Metal::Gold, Rule::DueloLetter,
         GamePrefs::DUELO_VALOR_OBRIR_NOU_NIVELL, 14},
        {GPSID::achievement_letra_a_letra__bronce, "mode_letra", "mode_letra", Metal::Bronze, Rule::LetraPair,
         GamePrefs::LETRA_VALOR_OBRIR_NOU_NIVELL, 4},
        {GPSID::achievement_letra_a_letra__plata, "mode_letra", "mode_letra", Metal::Silver, Rule::LetraPair,
         GamePrefs::LETRA_VALOR_OBRIR_NOU_NIVELL, 9},
        {GPSID::achievement_letra_a_letra__oro, "mode_letra", "mode_letra", Metal::Gold, Rule::LetraPair,
         GamePrefs::LETRA_VALOR_OBRIR_NOU_NIVELL, 14},
        {GPSID::achievement_coco_loco__bronce, "mode_cocoloco", "mode_cocoloco", Metal::Bronze, Rule::CocoTheme,
         GamePrefs::COCO_VALOR_OBRIR_NOU_NIVELL, 4},
        {GPSID::achievement_coco_loco__plata, "mode_cocoloco", "mode_cocoloco", Metal::Silver, Rule::CocoTheme,
         GamePrefs::COCO_VALOR_OBRIR_NOU_NIVELL, 9},
        {GPSID::achievement_coco_loco__oro, "mode_cocoloco", "mode_cocoloco", Metal::Gold, Rule::CocoTheme,
         GamePrefs::COCO_VALOR_OBRIR_NOU_NIVELL, 14},
    };
    return list;
}

// Compares the whole id exactly, without trimming. An unknown id gives -1, which must be tested
// before it is used as an index.
int ServicesCatalogue::boardIndex(const std::string& id) {
    const auto& list = boards();
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].id == id) return static_cast<int>(i);
    }
    return -1;
}

std::string ServicesCatalogue::metalName(Metal metal) {
    switch (metal) {
        case Metal::Bronze: return Idioma::getText("medal_bronze");
        case Metal::Silver: return Idioma::getText("medal_silver");
        case Metal::Gold: return Idioma::getText("medal_gold");
    }
    return {};
}

std::string ServicesCatalogue::metalPicture(Metal metal) {
    switch (metal) {
        case Metal::Bronze: return "medal_bronze";
        case Metal::Silver: return "medal_silver";
        case Metal::Gold: return "medal_gold";
    }
    // Reached just for a value outside the three metals, which then gets the locked picture rather
    // than an empty name.
    return "medal_locked";
}

// Works on its own copy of the text: "{d}/{m}" with key "d" and value "07" gives "07/{m}". A text
// without the mark comes back unchanged.
std::string ServicesCatalogue::fill(std::string text, const std::string& key, const std::string& value) {
    const std::string mark = "{" + key + "}";
    // The search goes on after the inserted value, so a value that itself contains the mark is not
    // replaced again and the loop ends.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
        text.replace(at, mark.size(), value);
    }
    return text;
}

std::string ServicesCatalogue::unlockHint(const Medal& medal) {
    const std::string amount = std::to_string(medal.amount);
    switch (medal.rule) {
        case Rule::RoscoStars:
            // The listed amount is on the scale of 75 stars, so it is converted to what the
            // current language offers before it is shown. The other rules show their amount as it
            // stands.
            return fill(Idioma::getText("unlock_stars"), "n", std::to_string(GameControlPrefs::escalaEstrelles(medal.amount)));
        case Rule::DueloLetter:
            // The number goes in first: its digits cannot form "{l}", so the second pass fills
            // just the marks of the translation. The level name goes in last and is not searched
            // again.
            return fill(fill(Idioma::getText("unlock_letter"), "p", amount), "l", levelName(medal.rule, medal.level));
        case Rule::LetraPair:
            return fill(fill(Idioma::getText("unlock_pair"), "p", amount), "l", levelName(medal.rule, medal.level));
        case Rule::CocoTheme:
            return fill(fill(Idioma::getText("unlock_theme"), "p", amount), "t", levelName(medal.rule, medal.level));
    }
    return {};
}

std::string ServicesCatalogue::dateText(std::int64_t ticks) {
    const auto date = DailyBonusDate::dateOfTicks(ticks);
    std::string format = Idioma::getText("date_format");
    if (format.find("{d}") == std::string::npos) format = "{d}/{m}/{y}";  // no translation loaded
    // Day 7 and month 3 in the fallback format give "07/03/" and then the year, which is not
    // padded. The values are all digits, so none of them can be taken for a later mark.
    return fill(fill(fill(format, "d", twoDigits(date.day)), "m", twoDigits(date.month)), "y", std::to_string(date.year));
}

// The two listing screens count as no origin, so going back from one cannot lead to the other or
// to itself. Another name, such as "DueloFinishScene", is returned unchanged and not checked.
std::string ServicesCatalogue::backScene(const std::string& origin) {
    // A results screen opened the boards: back there (it shows its result again, unpaid).
    if (origin.empty() || origin == "LeaderboardScene" || origin == "AchievementsScene") return "MainScene";
    return origin;
}

// Matches whole names, and "CocoLocoFinish" has no "Scene" at its end, so a test on the ending
// would miss it. A new results screen has to be added to this list to be recognised.
bool ServicesCatalogue::isResultsScene(const std::string& scene) {
    static const char* results[] = {"RoscoFinishScene", "DueloFinishScene", "LetraFinishScene", "EscaleraFinishScene",
                                    "CocoLocoFinish"};
    for (const char* r : results) {
        if (scene == r) return true;
    }
    return false;
}

}  // namespace letrario
