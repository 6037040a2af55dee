#include "shell/SpeechService.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cctype>
#include <cstring>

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

int espeakSpeed = -1;
constexpr int kNormalSpeed = 175;  // espeak-ng's words per minute at 100 %

// Starts espeak-ng once; call with espeakMutex() held. True when it runs.
bool startEspeak() {
    if (espeakRate == 0) {
        espeakRate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 200, nullptr, 0);
        if (espeakRate <= 0) {
            espeakRate = -1;
            Logs::device("speech: espeak-ng could not start; clues are not read aloud");
        }
    }
    return espeakRate > 0;
}

// A text cut off is still synthesised to its end, and the stream drops its samples: asking
// espeak-ng to abort from here left it reading the next text on past its end, which crashed the
// game when play by ear cut one control's name short with the next (Tab held down).
int onSamples(short* wav, int count, espeak_EVENT*) {
    if (wav && count > 0) synthContext.stream->push(synthContext.utterance, wav, static_cast<size_t>(count));
    return 0;
}

// espeak-ng 1.51's Spanish rules read some of their own stack memory before writing it (a word
// ending in "s" at the end of a clause); left over from earlier calls, that memory can send
// the reader on up the stack and out of it. Zeroing the stack that the synthesis will use first
// gives it the same clean start every time, as in a fresh thread.
__attribute__((noinline)) void clearStackBelow() {
    volatile char scratch[256 * 1024];
    std::memset(const_cast<char*>(scratch), 0, sizeof scratch);
    asm volatile("" : : "r"(scratch) : "memory");  // the zeros must really be written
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

std::vector<std::string> SpeechService::voicesFor(const std::string& locale) {
    const std::string base = voiceFor(locale);
    std::vector<std::string> out{base};
    std::lock_guard lock(espeakMutex());
    if (!startEspeak()) return out;
    const std::string language = base.substr(0, base.find('-'));
    std::vector<std::string> regional{base};
    espeak_VOICE wanted{};
    wanted.languages = language.c_str();
    if (const espeak_VOICE** voices = espeak_ListVoices(&wanted)) {
        for (; *voices; ++voices) {
            // languages: a priority byte, then a language name, repeated; the first names the voice.
            const char* names = (*voices)->languages;
            if (!names || !names[0]) continue;
            const std::string name = names + 1;
            if ((name == language || name.rfind(language + "-", 0) == 0) &&
                std::find(regional.begin(), regional.end(), name) == regional.end())
                regional.push_back(name);
        }
    }
    std::vector<std::string> variants;
    espeak_VOICE variantSpec{};
    variantSpec.languages = "variant";
    if (const espeak_VOICE** voices = espeak_ListVoices(&variantSpec)) {
        for (; *voices; ++voices) {
            const std::string id = (*voices)->identifier ? (*voices)->identifier : "";
            const std::string file = id.substr(id.find_last_of('/') + 1);
            // The plain male and female variants; the character voices would confuse a learner.
            if (file.size() == 2 && (file[0] == 'm' || file[0] == 'f') && std::isdigit(static_cast<unsigned char>(file[1])))
                variants.push_back(file);
        }
    }
    std::sort(variants.begin(), variants.end());
    out.clear();
    for (const std::string& voice : regional) {
        out.push_back(voice);
        for (const std::string& variant : variants) out.push_back(voice + "+" + variant);
    }
    return out;
}

void SpeechService::speak(const std::string& text, const std::string& locale, const std::string& voice, int ratePercent) {
    std::uint64_t utterance = stream_.clear();
    if (!audioAvailable_) {
        if (!loggedNoAudio_) Logs::device("speech: no audio device; clues are not read aloud");
        loggedNoAudio_ = true;
        return;
    }
    {
        std::lock_guard lock(mutex_);
        request_ = Request{text, voice.empty() ? voiceFor(locale) : voice, ratePercent, utterance};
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
            if (startEspeak()) {
                espeak_SetSynthCallback(onSamples);
                stream_.setSampleRate(espeakRate);
                if (request.voice != espeakVoice) {
                    if (espeak_SetVoiceByName(request.voice.c_str()) != EE_OK) Logs::warn("speech: no voice " + request.voice);
                    espeakVoice = request.voice;
                    espeakSpeed = -1;  // a new voice starts at its own rate
                }
                const int speed = std::clamp(kNormalSpeed * request.rate / 100, 80, 450);
                if (speed != espeakSpeed) {
                    espeak_SetParameter(espeakRATE, speed, 0);
                    espeakSpeed = speed;
                }
                synthContext = {&stream_, request.utterance};
                clearStackBelow();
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
