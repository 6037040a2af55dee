// The wallet display of a screen: shows the balance and keeps it up to date.
#pragma once
#include "engine/Component.h"
#include "engine/Weak.h"

namespace letrario {

class Text;

class CoinsDisplay : public Component {
public:
    Text* TextCoins = nullptr;
    void declare(Fields& f) override;

protected:
    void awake() override;
};

}  // namespace letrario
