// The leaderboards screen: the player's name, one tab per board, the best score and the latest games.
#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"

namespace letrario {

class GameObject;
class Image;
class InputField;
class Text;

class CanvasLeaderboard : public Component {
public:
    // One tab per board, in the order of ServicesCatalogue::boards().
    std::vector<GameObject*> tabs;
    Image* imageBoard = nullptr;  // the board's mode picture
    Text* textBoard = nullptr;    // the board's name
    Text* textBest = nullptr;     // its best score
    Text* textBestLabel = nullptr;  // what that number counts (points, or the Rosco's stars)
    GameObject* content = nullptr;     // the list of latest games
    std::string rowTemplate = "LeaderboardRow";
    GameObject* emptyNotice = nullptr;  // shown while the board has no score
    InputField* playerName = nullptr;

    // Shows a board by its place in the list; an unknown place shows the first.
    void showBoard(int index);
    int shownBoard() const { return shown_; }
    // The board to open on: the one asked for, else the first with a score, else the first.
    static int boardToOpen();

    void declare(Fields& f) override;

protected:
    void awake() override;
    void start() override;

private:
    void saveName(const std::string& name);

    int shown_ = -1;
};

}  // namespace letrario
