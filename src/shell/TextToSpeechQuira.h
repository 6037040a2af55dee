// Reads clues aloud in the voice of the interface language when sound is on.
#pragma once
#include <string>

#include "engine/Component.h"

namespace letrario {

class SpeechService;

// One per screen, found or made on demand; the statics act on the running screen's speaker.
class TextToSpeechQuira : public Component {
public:
    static constexpr const char* SO = "sonido";

    // The speech engine of the running game (set at start-up; tests may leave it unset).
    static void useService(SpeechService* service);

    static bool isSound();
    static void saveSound(bool isSound);
    // The speaker button of the game screens: spoken clues on or off. Played by ear the new
    // state is said, and true returned (the clue is then not read again over it).
    static bool switchSound();
    // The speech locale of the current interface language ("es-ES", "fr-FR", ... "en-GB").
    static std::string getIdioma();
    static void inicializeSpeaker();
    static void speak(const std::string& txt);
    // Speaks when sound is on; otherwise only stops what is being said.
    static void read(const std::string& txt);
    static void readTraduccion(const std::string& tag);
    static void stop();
    // What was last handed to the speech engine (for the screens' tests).
    static const std::string& lastSpoken();
    static const std::string& lastLocale();

protected:
    void start() override;
    void onDisable() override;
    void onDestroy() override;
};

}  // namespace letrario
