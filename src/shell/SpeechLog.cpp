/*
 * Appends time-stamped lines to one file stream shared by the whole process. A null stream means
 * the log is closed, and write() then does nothing, so callers need not ask isOpen() first.
 */
#include "shell/SpeechLog.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <memory>

namespace letrario {
namespace {

std::unique_ptr<std::ofstream>& stream() {
    static std::unique_ptr<std::ofstream> out;
    return out;
}

std::string stamp() {
    using namespace std::chrono;
    // The clock is read once, so the seconds and the milliseconds belong to the same instant.
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    char buffer[40];
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    const size_t n = std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S", &local);
    std::snprintf(buffer + n, sizeof buffer - n, ".%03d", static_cast<int>(ms));
    return buffer;
}

}  // namespace

bool SpeechLog::open(const std::filesystem::path& file) {
    // Opened aside first: success replaces and closes any earlier file, while failure closes it
    // too, leaving the log off.
    auto out = std::make_unique<std::ofstream>(file, std::ios::app);
    if (!*out) {
        stream().reset();
        return false;
    }
    stream() = std::move(out);
    return true;
}

void SpeechLog::close() { stream().reset(); }

bool SpeechLog::isOpen() { return stream() != nullptr; }

void SpeechLog::write(const std::string& utterance) {
    if (!stream()) return;
    std::string line = utterance;
    for (char& c : line) {
        // A "\r\n" becomes two spaces, so an utterance stays on one line.
        if (c == '\n' || c == '\r') c = ' ';
    }
    // Flushed at once: the game may be closed from outside while a tester reads along.
    *stream() << stamp() << '\t' << line << '\n' << std::flush;
}

}  // namespace letrario
