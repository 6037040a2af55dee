// The look every dialog shares: one palette for shade, card, texts and buttons, and a card at
// half size while the screen lies in landscape.
#pragma once
#include "engine/Color.h"
#include "engine/Component.h"

namespace letrario {

// The palette, on the object that holds the dialogs' root objects.
class DialogDefaultColors : public Component {
public:
    Color colorBackgroundTransparent{0.039f, 0.071f, 0.141f, 0.784f};
    Color colorBackground{0.141f, 0.224f, 0.373f, 1};
    Color colorTexts{1, 1, 1, 1};
    Color colorButtons{0.494f, 0.851f, 0.341f, 1};
    Color colorButtonsText{0.118f, 0.165f, 0.220f, 1};
    void declare(Fields& f) override;
};

// On a dialog's "Body" (the full-screen shade); "ImageBackground" inside it is the card.
class DialogDefault : public Component {
public:
    bool isDefaultColours = true;
    bool isAutoScale = false;
    DialogDefaultColors* dialogsColors = nullptr;
    GameObject* imageBackground = nullptr;
    void declare(Fields& f) override;

    // The card's scale for the screen's orientation.
    void applyOrientationScale(bool landscape);
    // The palette on every text and button under "Body" (a dialog that fills in texts or adds
    // buttons later calls it again).
    void applyColours();

protected:
    void awake() override;
    void update() override;

private:
    bool isLandscape() const;
};

}  // namespace letrario
