// Puts several translated tags, run together, on a text widget ("Tema animales").
#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"

namespace letrario {

class TextScriptNew : public Component {
public:
    std::vector<std::string> tagsName;
    bool mayusculas = false;
    bool espacios = true;

    void setLenguage();
    // The text the tags make in the current language.
    std::string assemble() const;
    void declare(Fields& f) override;

protected:
    void onEnable() override { setLenguage(); }
};

}  // namespace letrario
