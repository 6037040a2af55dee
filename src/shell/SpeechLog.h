// A record of everything the game says aloud, for checking a game played by ear by hand: asked
// for on the command line (--speech-log FILE), never written otherwise. It holds the answers
// the game speaks, so it is kept apart from the game's log, which never shows them.
#pragma once
#include <filesystem>
#include <string>

namespace letrario {

class SpeechLog {
public:
    // Appends to the file from now on; false (and nothing recorded) when it cannot be opened.
    static bool open(const std::filesystem::path& file);
    static void close();
    static bool isOpen();
    // One line: the local time to the millisecond, a tab, the utterance (line breaks as spaces).
    static void write(const std::string& utterance);
};

}  // namespace letrario
