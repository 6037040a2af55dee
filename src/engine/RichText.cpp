/*
 * Parses tagged text in one pass from left to right. Plain characters gather in a buffer, and a
 * stack holds the tags open at that point; whenever a tag that is understood opens or closes, the
 * buffer is first emitted as a run in the style of the old stack. plain() is built on parse(), so
 * both agree on what counts as a tag.
 */
#include "engine/RichText.h"

#include <charconv>

namespace letrario {
namespace {

enum class TagKind { Size, Color, Bold };

// One open tag; only the field that belongs to its kind is filled.
struct Open {
    TagKind kind;
    std::optional<float> size;
    std::optional<Color> color;
};

// Leftover characters reject the value: for "12px" from_chars stops at 'p', short of the end, so
// the tag stays visible text.
std::optional<float> parseSize(std::string_view v) {
    if (v.empty()) return std::nullopt;
    float out = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    if (ec != std::errc() || end != v.data() + v.size() || out <= 0) return std::nullopt;
    return out;
}

std::optional<Color> parseColor(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
    if (!v.empty() && v.front() == '#') return Color::fromHex(v);
    return Color::fromName(v);
}

}  // namespace

std::vector<RichText::Run> RichText::parse(std::string_view text) {
    std::vector<Run> runs;
    std::vector<Open> stack;
    std::string current;

    // Walks from the outermost tag to the innermost, so a nested size or colour wins, and the
    // outer one returns once the inner tag is popped.
    auto style = [&]() {
        Run r;
        for (const auto& o : stack) {
            if (o.kind == TagKind::Size) r.size = o.size;
            if (o.kind == TagKind::Color) r.color = o.color;
            if (o.kind == TagKind::Bold) r.bold = true;
        }
        return r;
    };
    auto flush = [&]() {
        if (current.empty()) return;
        Run r = style();
        r.text = std::move(current);
        current.clear();
        // Joins equal neighbours: "a<b></b>c" gives one run "ac", since the empty bold part emits
        // nothing.
        if (!runs.empty() && runs.back().size == r.size && runs.back().color == r.color && runs.back().bold == r.bold) {
            runs.back().text += r.text;
        } else {
            runs.push_back(std::move(r));
        }
    };

    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            current += text[i++];
            continue;
        }
        const size_t close = text.find('>', i + 1);
        if (close == std::string_view::npos) {
            // Without a '>' ahead no later tag can be complete either, so the rest is plain text.
            current += text.substr(i);
            break;
        }
        const std::string_view tag = text.substr(i + 1, close - i - 1);
        bool understood = false;
        if (!tag.empty() && tag.front() == '/') {
            const std::string_view name = tag.substr(1);
            const std::optional<TagKind> kind = name == "size"    ? std::optional(TagKind::Size)
                                                : name == "color" ? std::optional(TagKind::Color)
                                                : name == "b"     ? std::optional(TagKind::Bold)
                                                                  : std::nullopt;
            if (kind && !stack.empty() && stack.back().kind == *kind) {
                flush();
                stack.pop_back();
                understood = true;
            }
        } else if (tag == "b") {
            flush();
            stack.push_back({TagKind::Bold, {}, {}});
            understood = true;
        } else if (tag.substr(0, 5) == "size=") {
            if (auto s = parseSize(tag.substr(5))) {
                flush();
                stack.push_back({TagKind::Size, s, {}});
                understood = true;
            }
        } else if (tag.substr(0, 6) == "color=") {
            if (auto c = parseColor(tag.substr(6))) {
                flush();
                stack.push_back({TagKind::Color, {}, c});
                understood = true;
            }
        }
        if (understood) {
            i = close + 1;
        } else {
            // Only the '<' is taken as text and scanning resumes right after it, so in "<x<b>y"
            // the inner <b> still opens bold.
            current += '<';
            ++i;
        }
    }
    flush();
    return runs;
}

std::string RichText::plain(std::string_view text) {
    std::string out;
    for (const auto& r : parse(text)) out += r.text;
    return out;
}

}  // namespace letrario
