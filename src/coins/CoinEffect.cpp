/*
 * Flies one coin along a straight line and credits it when it arrives. StartLerping fixes the
 * start time and both ends of the path, so the target and the counter have to be set before it;
 * fixedUpdate then moves the coin until land credits it, or drop ends the flight uncredited.
 */
#include "coins/CoinEffect.h"

#include <algorithm>
#include <charconv>

#include "coins/CoinsHelper.h"
#include "engine/Audio.h"
#include "engine/EngineContext.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/GameTime.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "util/TextUtil.h"

namespace letrario {

void CoinEffect::declare(Fields& f) {
    f.number("timeTakenDuringLerp", timeTakenDuringLerp);
    f.sound("landSound", landSound);
}

void CoinEffect::countDown(Text& counter) {
    std::string digits;
    for (char c : counter.text()) {
        if (c != '+') digits += c;
    }
    digits = TextUtil::trim(digits);
    if (digits.empty()) return;
    int amount = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), amount);
    // The whole text must be a number: "12a" stops early and leaves the counter alone.
    if (ec != std::errc() || end != digits.data() + digits.size()) return;
    // "+20" becomes "+19", and "+1" becomes empty.
    counter.setText(amount <= 1 ? std::string() : "+" + std::to_string(amount - 1));
}

void CoinEffect::StartLerping() {
    isLerping_ = true;
    startTime_ = context().time().time();
    startPosition_ = rect().worldPosition();
    GameObject* target = target_.get();
    endPosition_ = target ? target->rect().worldPosition() : startPosition_;
    if (Text* counter = textDown_.get()) countDown(*counter);
}

void CoinEffect::fixedUpdate() {
    if (!isLerping_) return;
    // The floor avoids a division by zero when the travel time is set to 0.
    const double travel = std::max(0.0001f, timeTakenDuringLerp);
    const double t = (context().time().fixedTime() - startTime_) / travel;
    // Clamping keeps a late step from carrying the coin past its target.
    const float k = static_cast<float>(std::clamp(t, 0.0, 1.0));
    rect().setWorldPosition(startPosition_ + (endPosition_ - startPosition_) * k);
    if (t >= 1) land();
}

void CoinEffect::land() {
    isLerping_ = false;
    CoinsHelper::upCoins(1);
    if (!landSound.empty()) context().audio().play(landSound);
    world().destroy(&gameObject());
    if (onLanded) onLanded();
}

void CoinEffect::drop() {
    isLerping_ = false;
    // Cleared so that a dropped coin cannot report a landing.
    onLanded = nullptr;
    if (gameObject().world()) world().destroy(&gameObject());
}

}  // namespace letrario
