// Speaks texts with espeak-ng on a worker thread, so that a frame never waits for the synthesiser.
#pragma once
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "shell/SpeechStream.h"

namespace letrario {

class SpeechService {
public:
    SpeechService();
    ~SpeechService();
    SpeechService(const SpeechService&) = delete;
    SpeechService& operator=(const SpeechService&) = delete;

    // Cuts off what is being said and says text in the voice of locale ("es-ES", "en-GB"...),
    // or in the given espeak-ng voice when there is one, at a percent of the normal rate.
    void speak(const std::string& text, const std::string& locale, const std::string& voice = "", int ratePercent = 100);
    void stop();
    // True while a text is being synthesised or its samples wait to be played.
    bool isSpeaking() const;
    // Without an audio device nothing is synthesised (logged once).
    void setAudioAvailable(bool available);
    bool isAudioAvailable() const { return audioAvailable_; }

    SpeechStream& stream() { return stream_; }
    // The espeak-ng voice for a speech locale.
    static std::string voiceFor(const std::string& locale);
    // The voices espeak-ng offers for a locale's language, the default first: its regional
    // voices, each also with the male and female variants installed ("es", "es+f3", "es-419"...).
    // Just the default when espeak-ng cannot start.
    static std::vector<std::string> voicesFor(const std::string& locale);

private:
    struct Request {
        std::string text;
        std::string voice;
        int rate;
        std::uint64_t utterance;
    };
    void run();

    SpeechStream stream_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Request> request_;
    std::atomic<bool> synthesising_{false};
    std::atomic<bool> quit_{false};
    std::atomic<bool> audioAvailable_{true};
    bool loggedNoAudio_ = false;
    std::thread worker_;
};

}  // namespace letrario
