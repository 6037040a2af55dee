// The main menu's language component: loads the texts and shows Letra and Escalera only in Spanish.
#pragma once
#include "engine/Component.h"

namespace letrario {

class IdiomaMenu : public Component {
public:
    GameObject* gameLetra = nullptr;
    GameObject* gameEscalera = nullptr;
    void declare(Fields& f) override;

protected:
    void awake() override;
    void start() override;
};

}  // namespace letrario
