// Speaks texts with espeak-ng on a worker thread, so that a frame never waits for the synthesiser.
#pragma once
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "shell/SpeechStream.h"

namespace letrario {

class SpeechService {
public:
    SpeechService();
    ~SpeechService();
    SpeechService(const SpeechService&) = delete;
    SpeechService& operator=(const SpeechService&) = delete;

    // Cuts off what is being said and says text in the voice of locale ("es-ES", "en-GB"...).
    void speak(const std::string& text, const std::string& locale);
    void stop();
    // True while a text is being synthesised or its samples wait to be played.
    bool isSpeaking() const;
    // Without an audio device nothing is synthesised (logged once).
    void setAudioAvailable(bool available);
    bool isAudioAvailable() const { return audioAvailable_; }

    SpeechStream& stream() { return stream_; }
    // The espeak-ng voice for a speech locale.
    static std::string voiceFor(const std::string& locale);

private:
    struct Request {
        std::string text;
        std::string voice;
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
