// The main screen's drop-down menu: share, rate, report a bug, more games, about, language.
#pragma once
#include "engine/Component.h"
#include "engine/Vec2.h"

namespace letrario {

class ButtonDropdown : public Component {
public:
    GameObject* panelDropdown = nullptr;
    bool isMoviment = true;
    int downPosY = -725;
    int UpPosY = 55;
    float delay = 0;
    float smoothTime = 0.1f;

    void MovePanel();
    void closeMenu();
    // True while the next MovePanel() brings the menu into view (so: the menu is away).
    bool isOpen() const { return isOpen_; }
    bool isShown() const { return !isOpen_; }
    // Puts the menu away when it is in view; true when it was.
    bool hideIfShown();
    void declare(Fields& f) override;

protected:
    void awake() override;
    void onEnable() override;
    void start() override;
    void fixedUpdate() override;

private:
    void item(const char* path, const char* tag, void (*action)(ButtonDropdown&));
    void showShade();
    bool isOpen_ = true;
    GameObject* shade_ = nullptr;  // catches a press outside the menu while it is in view
    bool move_ = false;
    Vec2 upPos_, downPos_, velocity_;
};

// The About dialog: the game's icon, name, version and maker.
class DialogAbout : public Component {
protected:
    void awake() override;
    void onEnable() override;
};

}  // namespace letrario
