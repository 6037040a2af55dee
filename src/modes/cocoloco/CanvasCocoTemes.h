// The CocoLoco theme list: every theme of the questions read, the random theme, each with its best, and the total.
#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"

namespace letrario {

class ButtonCocoTemaPref;
class GameObject;
class Text;

class CanvasCocoTemes : public Component {
public:
    // The sum of the best scores shown.
    static inline int totalEncerts = 0;

    Text* totalText = nullptr;
    GameObject* canvasContent = nullptr;
    std::string buttonTemaPref = "CocoThemeButton";

    const std::vector<ButtonCocoTemaPref*>& buttons() const { return buttons_; }
    void declare(Fields& f) override;

protected:
    void start() override;

private:
    ButtonCocoTemaPref* addButton(int tema);

    std::vector<ButtonCocoTemaPref*> buttons_;
};

}  // namespace letrario
