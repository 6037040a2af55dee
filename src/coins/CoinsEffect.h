// The daily notice's coins: launches the daily amount from the notice's coin award as it starts.
#pragma once
#include "engine/Component.h"

namespace letrario {

class CoinAward;

// The notice's screen (DailyCoinsManager) guarantees the balance; this only makes the coins fly.
class CoinsEffect : public Component {
public:
    // The award animation of the notice; by default the one on this object.
    CoinAward* award = nullptr;

    void declare(Fields& f) override;

protected:
    void start() override;
};

}  // namespace letrario
