#include "shell/SpeechService.h"

#include <espeak-ng/speak_lib.h>

#include "engine/Logs.h"

namespace letrario {
namespace {

// espeak-ng keeps global state and wants one thread; only the worker calls it.
struct SynthContext {
    SpeechStream* stream = nullptr;
    std::uint64_t utterance = 0;
};
thread_local SynthContext synthContext;

// espeak-ng is one per process: started once, shared by every speaker under one lock, and
// left running until the process ends (shutting it down can hang inside the library).
std::mutex& espeakMutex() {
    static std::mutex m;
    return m;
}
int espeakRate = 0;  // 0: not started; -1: could not start
std::string espeakVoice;

int onSamples(short* wav, int count, espeak_EVENT*) {
    if (synthContext.stream->current() != synthContext.utterance) return 1;  // cut off: abort synthesis
    if (wav && count > 0) synthContext.stream->push(synthContext.utterance, wav, static_cast<size_t>(count));
    return 0;
}

}  // namespace

std::string SpeechService::voiceFor(const std::string& locale) {
    if (locale == "es-ES") return "es";
    if (locale == "fr-FR") return "fr";
    if (locale == "it-IT") return "it";
    if (locale == "pt-PT") return "pt";
    if (locale == "de-DE") return "de";
    if (locale == "hu-HU") return "hu";
    return "en-gb";
}

SpeechService::SpeechService() : worker_([this] { run(); }) {}

SpeechService::~SpeechService() {
    {
        // Under the lock, so the worker cannot miss the wake-up between its check and its wait.
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    stream_.clear();
    wake_.notify_all();
    worker_.join();
}

void SpeechService::setAudioAvailable(bool available) { audioAvailable_ = available; }

void SpeechService::speak(const std::string& text, const std::string& locale) {
    std::uint64_t utterance = stream_.clear();
    if (!audioAvailable_) {
        if (!loggedNoAudio_) Logs::device("speech: no audio device; clues are not read aloud");
        loggedNoAudio_ = true;
        return;
    }
    {
        std::lock_guard lock(mutex_);
        request_ = Request{text, voiceFor(locale), utterance};
    }
    wake_.notify_all();
}

void SpeechService::stop() {
    stream_.clear();
    std::lock_guard lock(mutex_);
    request_.reset();
}

bool SpeechService::isSpeaking() const {
    std::lock_guard lock(mutex_);
    return request_.has_value() || synthesising_ || stream_.pending() > 0;
}

void SpeechService::run() {
    while (true) {
        Request request;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return quit_ || request_.has_value(); });
            if (quit_) break;
            request = *request_;
            request_.reset();
            synthesising_ = true;
        }
        {
            std::lock_guard lock(espeakMutex());
            if (espeakRate == 0) {
                espeakRate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 200, nullptr, 0);
                if (espeakRate <= 0) {
                    espeakRate = -1;
                    Logs::device("speech: espeak-ng could not start; clues are not read aloud");
                } else {
                    espeak_SetSynthCallback(onSamples);
                }
            }
            if (espeakRate > 0) {
                stream_.setSampleRate(espeakRate);
                if (request.voice != espeakVoice) {
                    if (espeak_SetVoiceByName(request.voice.c_str()) != EE_OK) Logs::warn("speech: no voice " + request.voice);
                    espeakVoice = request.voice;
                }
                synthContext = {&stream_, request.utterance};
                espeak_Synth(request.text.c_str(), request.text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                             nullptr, nullptr);
            } else {
                audioAvailable_ = false;
            }
        }
        synthesising_ = false;
    }
}

}  // namespace letrario
