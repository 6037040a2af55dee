/*
 * Decides, when the component starts, whether to show the rating prompt, and wires its buttons if
 * so. The launch count and first-start time live in Prefs, while static flags hold what has
 * already happened in this program start. Counting comes before the checks, so a start that shows
 * nothing still counts.
 */
#include "shell/DialogRateUs.h"

#include "engine/Button.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "settings/PrefKeys.h"
#include "shell/DialogNotification.h"
#include "shell/Util.h"

namespace letrario {

void DialogRateUs::declare(Fields& f) { f.object("body", body); }

std::int64_t DialogRateUs::GetCurrentUnixTimestampMillis() { return static_cast<std::int64_t>(clock()); }

void DialogRateUs::start() {
    if (Prefs::getInt(PrefKeys::dontShowAgainRate, 0) == 1) return;
    if (!countedThisStart_) {
        countedThisStart_ = true;
        Prefs::setInt(PrefKeys::launchCount, Prefs::getInt(PrefKeys::launchCount, 0) + 1);
    }
    // Whole seconds, kept exactly (the store keeps the number in 64 bits).
    const std::int64_t now = GetCurrentUnixTimestampMillis();
    if (Prefs::getFloat(PrefKeys::firstLaunch, 0) == 0) Prefs::setFloat(PrefKeys::firstLaunch, static_cast<double>(now));
    if (Prefs::getInt(PrefKeys::launchCount, 0) < LAUNCH_UNTIL_PROMPT) return;
    const auto first = static_cast<std::int64_t>(Prefs::getFloat(PrefKeys::firstLaunch, 0));
    // Despite the names, both sides are seconds: two days add 172800, so a first start at 1000
    // allows the prompt from 173800 on.
    if (first + daysToMilis() > now) return;
    if (askedThisStart_ || DialogNotification::shaMostrat) return;
    // Checked before the flags are set, so a missing body does not use up this start's prompt.
    if (!body) return;
    DialogNotification::shaMostrat = true;
    askedThisStart_ = true;
    auto bind = [this](const char* path, std::function<void()> action) {
        GameObject* o = body->find(path);
        auto* button = o ? o->getComponent<Button>() : nullptr;
        if (button) button->onClick().addListener(std::move(action));
    };
    bind(kRateNow, [this] {
        Prefs::setInt(PrefKeys::dontShowAgainRate, 1);
        Util::goToRateThisApp();
        hide();
    });
    bind(kNoThanks, [this] {
        // Eight newly counted starts must pass before it asks again; the first-start time stays.
        Prefs::setInt(PrefKeys::launchCount, 0);
        hide();
    });
    bind(kLater, [this] { hide(); });
    body->setActive(true);
}

void DialogRateUs::hide() {
    if (body) body->setActive(false);
}

}  // namespace letrario
