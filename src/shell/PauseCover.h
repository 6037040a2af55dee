// The cover over a timed game while the player cannot see the window: the clock stops with the
// window hidden or unfocused, so the clue must not stay readable for free thinking time.
#pragma once

namespace letrario {

class World;

class PauseCover {
public:
    // Shows the cover (made the first time it is needed, over everything else on the screen)
    // or takes it away. The cover takes every press, so nothing behind it can be played.
    static void show(World& world, bool shown);
    static bool isShown(const World& world);
    static constexpr const char* kName = "PauseCover";
};

}  // namespace letrario
