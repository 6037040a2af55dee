/*
 * Decides whether an address may leave the program before the platform sees it. open() asks
 * refusal() for a reason: an empty one leads on to launch(), any other is logged and returned as
 * false.
 */
#include "engine/UrlOpener.h"

#include "engine/Logs.h"
#include "engine/Utf8.h"

namespace letrario {
namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// The address as it can go into a log line: control bytes written as \xNN.
std::string printable(std::string_view url) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    // Read as unsigned so that c >> 4 stays a valid index; a newline becomes \x0a.
    for (unsigned char c : url) {
        if (c < 0x20 || c == 0x7f) {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

}  // namespace

std::string UrlOpener::refusal(std::string_view url) {
    if (url.empty()) return "the address is empty";
    // Must precede decode(), which turns malformed bytes into U+FFFD, a character the checks below
    // let through.
    if (!utf8::isValid(url)) return "the address is not valid UTF-8";
    for (char32_t c : utf8::decode(url)) {
        if (c < 0x20 || c == 0x7f || (c >= 0x80 && c < 0xa0)) return "the address holds a control character";
        if (utf8::isSpace(c) || c == 0xa0) return "the address holds a blank";
    }
    static constexpr std::string_view schemes[] = {"http://", "https://", "mailto:", "market://"};
    for (std::string_view scheme : schemes) {
        if (startsWithNoCase(url, scheme)) {
            // A bare "mailto:" is refused here.
            if (url.size() == scheme.size()) return "the address has nothing after " + std::string(scheme);
            return {};
        }
    }
    return "only http, https, mailto and market addresses are opened";
}

bool UrlOpener::open(const std::string& url) {
    const std::string why = refusal(url);
    if (!why.empty()) {
        Logs::device("url opener refused \"" + printable(url) + "\": " + why);
        return false;
    }
    return launch(url);
}

}  // namespace letrario
