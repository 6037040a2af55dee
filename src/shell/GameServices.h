// The game-services client the game talks to: player account, leaderboards and achievements.
#pragma once
#include <functional>
#include <string>

namespace letrario {

// Shaped after what a networked service offers, so that one can replace the local one
// without the screens noticing. Every call answers through its callback.
class GameServices {
public:
    using Done = std::function<void(bool success)>;
    virtual ~GameServices() = default;

    virtual void authenticate(Done done) = 0;
    virtual bool isAuthenticated() const = 0;
    virtual void showLeaderboards() = 0;
    virtual void showLeaderboard(const std::string& id) = 0;
    virtual void showAchievements() = 0;
    virtual void reportScore(long points, const std::string& id, Done done) = 0;
    virtual void reportProgress(const std::string& id, double percent, Done done) = 0;
    virtual void incrementAchievement(const std::string& id, int steps, Done done) = 0;
};

}  // namespace letrario
