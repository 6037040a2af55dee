// Puts the translation of a tag on a text widget (its own, or the first among its children).
#pragma once
#include <string>

#include "engine/Component.h"

namespace letrario {

class World;

class TextScript : public Component {
public:
    std::string tagName;
    bool mayusculas = false;

    void setLenguage();
    void setTagName(const std::string& tagN);
    void declare(Fields& f) override;
    // Refreshes every TextScript of a screen (after a change of language).
    static void refreshAll(World& world);

protected:
    void onEnable() override { setLenguage(); }
};

}  // namespace letrario
