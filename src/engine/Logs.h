// The game's log: every message goes through here to one sink (standard error by default).
#pragma once
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace letrario {

class Logs {
public:
    enum class Level { Info, Debug, Warn, Error, Device };
    using Sink = std::function<void(Level, std::string_view)>;

    // Copied from the start-up screen's isDebugQuira (or set by --debug); the game's own
    // messages are written only while it is set. Device messages are always written.
    static inline bool isDebug = false;
    // Set by --debug: the start-up screen's switch then cannot turn the messages off.
    static inline bool debugAsked = false;

    static void info(std::string_view message);
    static void debug(std::string_view message);
    // Written as "<color=orange>message</color>".
    static void warn(std::string_view message);
    // Written as "<color=red>message</color>".
    static void error(std::string_view message);
    static void exception(const std::exception& e);
    static void logList(const std::vector<std::string>& items);
    // Messages that go to the device log whatever the debug switch says
    // (database install, damaged files, platform failures).
    static void device(std::string_view message);

    // Replaces the sink; an empty function restores standard error.
    static void setSink(Sink sink);

    // Renders the <color=...> tags of a message for a terminal (ANSI colours) or strips them.
    static std::string renderForTerminal(std::string_view message, bool colours);

private:
    static void write(Level level, std::string_view message);
};

}  // namespace letrario
