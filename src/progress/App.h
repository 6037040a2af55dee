// The start-up screen's first-run work: debug switch, language from the device, first-run coins.
#pragma once

namespace letrario {

class App {
public:
    static constexpr int kFirstRunCoins = 350;

    // When the start-up screen is created.
    static void onCreate(bool isDebugQuira);
    // When it starts: the first-run flags, and 350 coins once. The flag and the coins are
    // written in the same frame, so the store commits them together: a crash cannot keep
    // one without the other.
    static void onStart();

    static bool isFirstTime();
    static void saveFirstTime(bool b);
    static bool isFirstCoins();
    static void saveFirstCoins(bool b);
};

}  // namespace letrario
