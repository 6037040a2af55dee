// One flying coin: travels in a straight line to the wallet display and adds one coin when it lands.
#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Vec2.h"
#include "engine/Text.h"
#include "engine/Weak.h"

namespace letrario {

class GameObject;

class CoinEffect : public Component {
public:
    // Travel time in seconds (the launcher may set another).
    float timeTakenDuringLerp = 0.2f;
    // Played as the coin lands in the wallet.
    std::string landSound = "coin";

    void setTarget(GameObject* target) { target_ = target; }
    void setTextDown(Text* counter) { textDown_ = counter; }
    // Called once the coin has landed and been credited.
    std::function<void()> onLanded;

    // Starts the flight from where the coin is to where the target is now (a target that
    // moves later is not followed) and takes one off the counter.
    void StartLerping();
    bool isLerping() const { return isLerping_; }
    // Ends the flight without crediting and removes the coin: whoever drops it credits it.
    void drop();

    // The counter reads "+N": it becomes "+(N-1)", or empty after the last coin. A counter that
    // does not hold a number is left as it is.
    static void countDown(Text& counter);

    void declare(Fields& f) override;

protected:
    void fixedUpdate() override;

private:
    void land();

    Weak<GameObject> target_;
    Weak<Text> textDown_;
    bool isLerping_ = false;
    double startTime_ = 0;
    Vec2 startPosition_;
    Vec2 endPosition_;
};

}  // namespace letrario
