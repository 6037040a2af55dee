/*
 * Checks when TextToSpeechQuira passes a text to the speech service, in which locale, and when it
 * falls silent. The fixture lends it a SpeechService of its own and loads the first of two tiny
 * scenes, so that a change of screen can be played through. Tests switch the sound on with
 * saveSound(), call read(), then look at the service's speaking state and pending samples.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "app/GameComponents.h"
#include "engine/HeadlessDriver.h"
#include "localisation/Idioma.h"
#include "shell/SpeechService.h"
#include "shell/TextToSpeechQuira.h"
#include "support/TestSupport.h"

namespace letrario {
namespace {

class TextToSpeechTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir / "scenes");
        for (const char* name : {"One", "Two"}) {
            // A lone Canvas is enough, as the tests only need two screens to move between.
            std::ofstream(dir / "scenes" / (std::string(name) + ".json")) << R"({"objects": [{"name": "Canvas"}]})";
        }
        driver = std::make_unique<HeadlessDriver>(dir.path());
        registerGameComponents(driver->registry());
        TextToSpeechQuira::useService(&speech);
        ASSERT_TRUE(driver->loadScene("One"));
    }
    // TextToSpeechQuira is static and would otherwise keep a pointer to the destroyed speech
    // member.
    void TearDown() override { TextToSpeechQuira::useService(nullptr); }
    bool eventuallySpeaking() {
        // Waits at most about five seconds (500 rounds of 10 ms) for the first samples.
        for (int i = 0; i < 500 && speech.stream().pending() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return speech.stream().pending() > 0;
    }
    // Members are destroyed in reverse order: the driver first, then speech, and last the folder
    // with the scenes.
    test::TempDir dir;
    SpeechService speech;
    std::unique_ptr<HeadlessDriver> driver;
};

TEST_F(TextToSpeechTest, SoundIsOffOnAFreshInstallAndThenNothingIsSaid) {
    EXPECT_FALSE(TextToSpeechQuira::isSound());
    TextToSpeechQuira::read("Empieza por A. Ave que no vuela.");
    EXPECT_FALSE(speech.isSpeaking());
}

// Without an audio device the speaker shows off; the player's choice waits for a start with sound.
TEST_F(TextToSpeechTest, WithoutAnAudioDeviceTheSoundIsOff) {
    TextToSpeechQuira::saveSound(true);
    // isSound() joins the saved choice with the state of the audio, so the same choice reads on,
    // off and on again below.
    EXPECT_TRUE(TextToSpeechQuira::isSound());
    speech.setAudioAvailable(false);
    EXPECT_FALSE(TextToSpeechQuira::isSound());
    TextToSpeechQuira::read("Empieza por A. Ave que no vuela.");
    EXPECT_FALSE(speech.isSpeaking());
    speech.setAudioAvailable(true);
    EXPECT_TRUE(TextToSpeechQuira::isSound()) << "the choice was kept";
}

TEST_F(TextToSpeechTest, TheVoiceFollowsTheLanguage) {
    TextToSpeechQuira::saveSound(true);
    const struct {
        const char* language;
        // Languages can share a voice: Catalan is read with the Spanish one and Russian with the
        // English one.
        const char* locale;
    } cases[] = {{"es", "es-ES"}, {"ca", "es-ES"}, {"fr", "fr-FR"}, {"en", "en-GB"}, {"ru", "en-GB"}, {"hu", "hu-HU"}};
    for (const auto& c : cases) {
        Idioma::saveIdioma(c.language);
        TextToSpeechQuira::read("Hola.");
        EXPECT_EQ(TextToSpeechQuira::lastLocale(), c.locale) << c.language;
    }
}

TEST_F(TextToSpeechTest, ChangingScreenStopsTheSpeech) {
    TextToSpeechQuira::saveSound(true);
    Idioma::saveIdioma("es");
    std::string story;
    // Long enough to be still in progress when the screen changes.
    for (int i = 0; i < 20; ++i) story += "Una frase larga que nadie llegará a oír entera. ";
    TextToSpeechQuira::read(story);
    ASSERT_TRUE(eventuallySpeaking());
    driver->world().loadScene("Two");
    driver->advanceFrames(2);
    EXPECT_EQ(speech.stream().pending(), 0u);
    // Switching sound off does not cut the current text; the next read does.
    TextToSpeechQuira::read(story);
    ASSERT_TRUE(eventuallySpeaking());
    TextToSpeechQuira::saveSound(false);
    // The test never pulls from the stream, so samples can only disappear by being cleared.
    EXPECT_GT(speech.stream().pending(), 0u);
    TextToSpeechQuira::read("Otra.");
    // Zero means that the story was cut and that "Otra." did not take its place.
    EXPECT_EQ(speech.stream().pending(), 0u);
}

}  // namespace
}  // namespace letrario
