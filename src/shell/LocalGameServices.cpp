/*
 * Answers the game-services calls from stored preferences and runs a given callback before
 * returning. Reported scores update a best value and a short text history per board, and finished
 * medals store their day. Screens open through the openScene hook; Prefs carries which board to
 * show and which scene to return to, while the revisit mark lives only in memory.
 */
#include "shell/LocalGameServices.h"

#include <charconv>
#include <cstdlib>
#include <sstream>

#include "coins/DailyBonusDate.h"
#include "engine/Logs.h"
#include "engine/Prefs.h"
#include "engine/World.h"

namespace letrario {

std::string LocalGameServices::systemUserName() {
    for (const char* var : {"USER", "LOGNAME", "USERNAME"}) {
        const char* v = std::getenv(var);
        if (v && *v) {
            std::string name = v;
            // The cast to unsigned char matters: toupper is undefined for negative values, which a
            // non-ASCII byte can be.
            name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
            return name;
        }
    }
    return "Player";
}

std::string LocalGameServices::playerName() { return Prefs::getString(kPlayerKey, ""); }

void LocalGameServices::setPlayerName(const std::string& name) {
    // An empty name is ignored, so a stored name cannot be blanked this way.
    if (!name.empty()) Prefs::setString(kPlayerKey, name);
}

void LocalGameServices::authenticate(Done done) {
    if (playerName().empty()) setPlayerName(systemUserName());
    signedIn_ = true;
    if (done) done(true);
}

std::string LocalGameServices::returnScene() { return Prefs::getString(kReturnSceneKey, ""); }

void LocalGameServices::markRevisit(const std::string& scene) { revisit_ = scene; }

bool LocalGameServices::takeRevisit(const std::string& scene) {
    // The empty check comes first because an unset mark is also empty and would match. A different
    // scene leaves the mark in place for the one it names.
    if (scene.empty() || revisit_ != scene) return false;
    revisit_.clear();
    return true;
}

// Going from boards to medals and back keeps the screen that opened the first of them.
void LocalGameServices::open(const std::string& scene) {
    if (World* world = World::current()) {
        const std::string& from = world->sceneName();
        if (from != "LeaderboardScene" && from != "AchievementsScene") Prefs::setString(kReturnSceneKey, from);
    }
    if (openScene) openScene(scene);
}

void LocalGameServices::showLeaderboards() {
    // Clears the board left by an earlier showLeaderboard, which would otherwise still be chosen.
    Prefs::deleteKey(kShowBoardKey);
    open("LeaderboardScene");
}

void LocalGameServices::showLeaderboard(const std::string& id) {
    Prefs::setString(kShowBoardKey, id);
    open("LeaderboardScene");
}

void LocalGameServices::showAchievements() { open("AchievementsScene"); }

long LocalGameServices::best(const std::string& board) { return Prefs::getInt(kBestPrefix + board, 0); }

std::vector<LocalGameServices::Score> LocalGameServices::history(const std::string& board) {
    std::vector<Score> out;
    std::istringstream in(Prefs::getString(kHistoryPrefix + board, ""));
    std::string item;
    // Each item ends in ";", so "100:5;200:7;" gives two scores, oldest first. Items without a
    // colon or with an unreadable number are skipped, and the next reportScore rewrites the
    // history without them.
    while (std::getline(in, item, ';')) {
        size_t colon = item.find(':');
        if (colon == std::string::npos) continue;
        Score s{};
        auto a = std::from_chars(item.data(), item.data() + colon, s.ticks);
        auto b = std::from_chars(item.data() + colon + 1, item.data() + item.size(), s.points);
        if (a.ec == std::errc() && b.ec == std::errc()) out.push_back(s);
    }
    return out;
}

void LocalGameServices::reportScore(long points, const std::string& id, Done done) {
    if (points > best(id)) Prefs::setInt(kBestPrefix + id, static_cast<int>(points));
    auto scores = history(id);
    scores.push_back({DailyBonusDate::ticksOfLocalMidnight(clock()), points});
    // Drops from the front, where the oldest scores are: with 31 entries the first goes and 30
    // stay.
    if (scores.size() > kHistoryLength) scores.erase(scores.begin(), scores.end() - static_cast<long>(kHistoryLength));
    std::string text;
    for (const auto& s : scores) text += std::to_string(s.ticks) + ":" + std::to_string(s.points) + ";";
    Prefs::setString(kHistoryPrefix + id, text);
    if (done) done(true);
}

std::int64_t LocalGameServices::unlockedOn(const std::string& medal) {
    std::string stored = Prefs::getString(kUnlockedPrefix + medal, "");
    std::int64_t ticks = 0;
    auto [p, ec] = std::from_chars(stored.data(), stored.data() + stored.size(), ticks);
    // The whole text must be one number; an absent or damaged entry reads as 0, which means
    // locked.
    return ec == std::errc() && p == stored.data() + stored.size() ? ticks : 0;
}

void LocalGameServices::reportProgress(const std::string& id, double percent, Done done) {
    // Progress below 100 is not stored, and a medal already unlocked keeps its first day.
    if (percent >= 100.0 && unlockedOn(id) == 0) {
        Prefs::setString(kUnlockedPrefix + id, std::to_string(DailyBonusDate::ticksOfLocalMidnight(clock())));
        Logs::device("medal unlocked: " + id);
    }
    if (done) done(true);
}

void LocalGameServices::incrementAchievement(const std::string&, int, Done done) {
    // No medal of the game counts steps.
    if (done) done(true);
}

}  // namespace letrario
