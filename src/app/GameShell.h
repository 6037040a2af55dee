// Connects the game's static helpers to the running engine and window, and back again at the end.
#pragma once
#include <memory>

namespace letrario {

class Engine;
class SdlBackend;
class SpeechService;
class LocalGameServices;

class GameShell {
public:
    GameShell(Engine& engine, SdlBackend& backend);
    ~GameShell();
    GameShell(const GameShell&) = delete;
    GameShell& operator=(const GameShell&) = delete;
    // The window went to the background or came back: sound pauses with the game.
    void setForeground(bool foreground);

private:
    Engine& engine_;
    SdlBackend& backend_;
    std::unique_ptr<SpeechService> speech_;
    std::unique_ptr<LocalGameServices> services_;
};

}  // namespace letrario
