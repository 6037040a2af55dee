// The start-up screen's controller: debug switch, first language, first-run flags and coins.
#pragma once
#include "engine/Component.h"

namespace letrario {

class AppStartup : public Component {
public:
    bool isDebugQuira = true;
    void declare(Fields& f) override;

protected:
    void awake() override;
    void start() override;
};

}  // namespace letrario
