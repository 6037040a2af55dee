// The Duelo's letter list: one button per letter of the language's Duelo order and the total.
#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"

namespace letrario {

class ButtonDueloTemaPref;
class GameObject;
class Text;

class CanvasDueloTemes : public Component {
public:
    // The sum of the best scores shown, for the language of the last build of the list.
    static inline int totalEncerts = 0;

    Text* totalText = nullptr;
    GameObject* canvasContent = nullptr;
    std::string buttonTemaPref = "DueloButtonTemaPref";

    const std::vector<ButtonDueloTemaPref*>& buttons() const { return buttons_; }
    void declare(Fields& f) override;

protected:
    void start() override;

private:
    std::vector<ButtonDueloTemaPref*> buttons_;
};

}  // namespace letrario
