// Game services kept on this machine: a local player, boards of reported scores and unlocked medals.
#pragma once
#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "shell/GameServices.h"

namespace letrario {

class LocalGameServices : public GameServices {
public:
    static constexpr const char* kPlayerKey = "gps_player";
    static constexpr const char* kBestPrefix = "gps_best_";        // + board id: int
    static constexpr const char* kHistoryPrefix = "gps_history_";  // + board id: "ticks:score;" items
    static constexpr const char* kUnlockedPrefix = "gps_unlocked_"; // + medal id: ticks of the unlock
    static constexpr const char* kShowBoardKey = "gps_show_board";  // board the leaderboard screen opens on
    static constexpr const char* kReturnSceneKey = "gps_return_scene";  // the screen that opened boards or medals
    static constexpr size_t kHistoryLength = 30;

    struct Score {
        std::int64_t ticks;  // local midnight of the day it was reported
        long points;
    };

    // Opens the screens that list boards and medals (scene names), set by the game.
    std::function<void(const std::string& scene)> openScene;
    // The moment "now" (tests set it).
    std::function<std::time_t()> clock = [] { return std::time(nullptr); };

    void authenticate(Done done) override;
    bool isAuthenticated() const override { return signedIn_; }
    void showLeaderboards() override;
    void showLeaderboard(const std::string& id) override;
    void showAchievements() override;
    void reportScore(long points, const std::string& id, Done done) override;
    void reportProgress(const std::string& id, double percent, Done done) override;
    void incrementAchievement(const std::string& id, int steps, Done done) override;

    static std::string playerName();
    static void setPlayerName(const std::string& name);
    static long best(const std::string& board);
    static std::vector<Score> history(const std::string& board);
    // Ticks of the unlock day; 0 while locked.
    static std::int64_t unlockedOn(const std::string& medal);
    // The screen that opened the boards or medals screens ("" when not known).
    static std::string returnScene();
    // A boards or medals screen that will go back to the results screen that opened it marks
    // it; that results screen then shows its result again without paying or reporting it twice.
    static void markRevisit(const std::string& scene);
    // True (once) when `scene` is shown again that way.
    static bool takeRevisit(const std::string& scene);
    // The name the system knows the user by, for a new local profile.
    static std::string systemUserName();

private:
    void open(const std::string& scene);

    bool signedIn_ = false;
    static inline std::string revisit_;
};

}  // namespace letrario
