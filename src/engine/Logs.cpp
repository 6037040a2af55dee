/*
 * Filters messages by the debug switch and passes them under one lock to the installed sink or,
 * without one, to standard error. The public helpers meet in write, and warn, error and exception
 * add colour tags on the way. A sink receives those tags untouched; only the standard error path
 * renders or strips them.
 */
#include "engine/Logs.h"

#include <cstdio>
#include <mutex>
#include <unistd.h>

namespace letrario {
namespace {

Logs::Sink& sinkSlot() {
    // Built on first use, so logging works even while other files' static objects are being
    // constructed.
    static Logs::Sink sink;
    return sink;
}

std::mutex& sinkMutex() {
    static std::mutex m;
    return m;
}

const char* levelName(Logs::Level level) {
    switch (level) {
        case Logs::Level::Info: return "info";
        case Logs::Level::Debug: return "debug";
        case Logs::Level::Warn: return "warn";
        case Logs::Level::Error: return "error";
        case Logs::Level::Device: return "device";
    }
    return "log";
}

const char* ansiFor(std::string_view colour) {
    if (colour == "orange" || colour == "yellow") return "\x1b[33m";
    if (colour == "red") return "\x1b[31m";
    if (colour == "green" || colour == "lime") return "\x1b[32m";
    if (colour == "blue") return "\x1b[34m";
    // An unknown colour adds no escape code, but its tag is still removed.
    return "";
}

}  // namespace

std::string Logs::renderForTerminal(std::string_view message, bool colours) {
    std::string out;
    out.reserve(message.size());
    size_t i = 0;
    while (i < message.size()) {
        if (message.compare(i, 7, "<color=") == 0) {
            size_t close = message.find('>', i);
            if (close != std::string_view::npos) {
                // For "<color=red>" at 0 the bracket is at 10, so three characters from 7 give
                // "red". A tag without a closing bracket falls through and is copied as plain
                // text.
                if (colours) out += ansiFor(message.substr(i + 7, close - i - 7));
                i = close + 1;
                continue;
            }
        }
        if (message.compare(i, 8, "</color>") == 0) {
            // Resets every attribute, so an outer colour does not resume after a nested tag.
            if (colours) out += "\x1b[0m";
            i += 8;
            continue;
        }
        out += message[i++];
    }
    return out;
}

void Logs::setSink(Sink sink) {
    std::lock_guard lock(sinkMutex());
    sinkSlot() = std::move(sink);
}

void Logs::write(Level level, std::string_view message) {
    // Held while the sink runs, and the mutex is not recursive: a sink must not log or call
    // setSink itself.
    std::lock_guard lock(sinkMutex());
    if (sinkSlot()) {
        sinkSlot()(level, message);
        return;
    }
    // Checked once, at the first message that reaches standard error; output to a file or pipe
    // gets no escape codes.
    static const bool tty = isatty(fileno(stderr)) != 0;
    std::string line = "letrario [" + std::string(levelName(level)) + "] " + renderForTerminal(message, tty) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void Logs::info(std::string_view message) {
    if (isDebug) write(Level::Info, message);
}

void Logs::debug(std::string_view message) {
    if (isDebug) write(Level::Debug, message);
}

void Logs::warn(std::string_view message) {
    if (isDebug) write(Level::Warn, "<color=orange>" + std::string(message) + "</color>");
}

void Logs::error(std::string_view message) {
    if (isDebug) write(Level::Error, "<color=red>" + std::string(message) + "</color>");
}

void Logs::exception(const std::exception& e) {
    if (isDebug) write(Level::Error, "<color=red>" + std::string(e.what()) + "</color>");
}

void Logs::logList(const std::vector<std::string>& items) {
    // Returns early to avoid building the text for nothing.
    if (!isDebug) return;
    std::string text = "-----------------\nCount items: " + std::to_string(items.size());
    for (const auto& item : items) text += "\n" + item;
    text += "\n-----------------";
    // Sent as one message, so lines from other threads cannot land between the items.
    write(Level::Debug, text);
}

void Logs::device(std::string_view message) { write(Level::Device, message); }

}  // namespace letrario
