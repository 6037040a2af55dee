/*
 * Runs SpeechService on real text and reads its samples back through stream(), the way an audio
 * device would. Synthesis goes on beside the test thread, so nothing is expected at once:
 * eventually() polls until a state is reached. drain() empties the stream until speaking is over,
 * and the result is judged by its length and loudness, not by exact samples.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "shell/SpeechService.h"

namespace letrario {
namespace {

// Waits (generously, this is not a timing test) until pred holds.
template <typename Pred>
bool eventually(Pred pred) {
    for (int i = 0; i < 1000; ++i) {
        if (pred()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // One last look after the final sleep; 1000 rounds of 10 ms allow about ten seconds.
    return pred();
}

std::vector<std::int16_t> drain(SpeechService& speech) {
    std::vector<std::int16_t> all;
    // The result is not checked: on a timeout the caller gets the samples pulled so far.
    eventually([&] {
        std::int16_t buffer[4096];
        size_t n;
        while ((n = speech.stream().pull(buffer, 4096)) > 0) all.insert(all.end(), buffer, buffer + n);
        return !speech.isSpeaking();
    });
    return all;
}

double rms(const std::vector<std::int16_t>& samples) {
    double sum = 0;
    // Summed in double, since two squares of -32768 already exceed a 32-bit int.
    for (auto s : samples) sum += static_cast<double>(s) * s;
    return samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

TEST(SpeechServiceTest, SpeaksAClueInEachContentLanguage) {
    SpeechService speech;
    const struct {
        const char* locale;
        const char* text;
        const char* voice;
    } cases[] = {
        {"es-ES", "Empieza por A. Ave que no vuela y corre muy rápido.", "es"},
        {"fr-FR", "Commence par A. Grand oiseau qui ne vole pas.", "fr"},
        {"en-GB", "Starts with A. A large bird that cannot fly.", "en-gb"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SpeechService::voiceFor(c.locale), c.voice);
        speech.speak(c.text, c.locale);
        auto samples = drain(speech);
        EXPECT_GT(samples.size(), static_cast<size_t>(speech.stream().sampleRate()) / 2) << c.locale;  // over half a second
        EXPECT_GT(rms(samples), 200.0) << c.locale << " is not silent";
    }
}

TEST(SpeechServiceTest, AStopOrANewTextCutsTheCurrentOne) {
    SpeechService speech;
    const std::string longText(40, ' ');
    std::string story;
    // Thirty sentences, so that synthesis is still busy when the cut comes.
    for (int i = 0; i < 30; ++i) story += "Esta es una frase larga que el jugador no llegará a oír entera. ";
    speech.speak(story, "es-ES");
    ASSERT_TRUE(eventually([&] { return speech.stream().pending() > 0; }));
    speech.stop();
    EXPECT_EQ(speech.stream().pending(), 0u);
    ASSERT_TRUE(eventually([&] { return !speech.isSpeaking(); })) << "synthesis stops after a stop";
    // Looked at again once synthesis has ended: a piece finished during stop() would show up here.
    EXPECT_EQ(speech.stream().pending(), 0u) << "nothing of the cut text arrives later";

    speech.speak(story, "es-ES");
    ASSERT_TRUE(eventually([&] { return speech.stream().pending() > 0; }));
    speech.speak("Hola.", "es-ES");
    auto samples = drain(speech);
    // One word fits in three seconds of samples; leftovers of the story would exceed them.
    EXPECT_LT(samples.size(), static_cast<size_t>(speech.stream().sampleRate()) * 3) << "only the short text remains";
}

TEST(SpeechServiceTest, WithoutAudioNothingIsSynthesised) {
    SpeechService speech;
    speech.setAudioAvailable(false);
    speech.speak("Nada.", "es-ES");
    EXPECT_FALSE(speech.isSpeaking());
    EXPECT_EQ(speech.stream().pending(), 0u);
}

}  // namespace
}  // namespace letrario
