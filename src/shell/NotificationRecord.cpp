/*
 * Reads, stores, checks and builds the message record, a JSON array of texts in fixed positions.
 * parseAnswer is the tolerant reader for a server's answer, and problems adds the stricter rules
 * for someone writing a message. toStored and fromStored carry the items to and from saved text,
 * and messageFile produces the form that problems accepts when the fields are valid.
 */
#include "shell/NotificationRecord.h"

#include <nlohmann/json.hpp>

#include "util/TextUtil.h"

namespace letrario {
namespace {

using nlohmann::json;

bool isWholeNumber(const std::string& text) {
    if (text.empty()) return false;
    size_t i = text[0] == '-' ? 1 : 0;
    // A lone minus sign is not a number.
    if (i == text.size()) return false;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
    }
    return true;
}

}  // namespace

// There are three outcomes: nullopt with a reason for a malformed answer, an empty list for no
// message, and otherwise the items. Callers must tell the first two apart.
std::optional<std::vector<std::string>> NotificationRecord::parseAnswer(std::string_view body, std::string* why) {
    auto fail = [&](std::string reason) -> std::optional<std::vector<std::string>> {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    if (body.size() > kMaxAnswerBytes) return fail("the answer is longer than " + std::to_string(kMaxAnswerBytes) + " bytes");
    // The last argument turns exceptions off; bad input comes back as a discarded value instead.
    json value = json::parse(body.begin(), body.end(), nullptr, false);
    if (value.is_discarded()) return fail("the answer is not JSON");
    if (!value.is_array()) return fail("the answer is not a JSON array");
    std::vector<std::string> items;
    for (const auto& item : value) {
        // Whole numbers are accepted as text, so 3 and "3" read the same; fractions, true and null
        // are refused.
        if (item.is_string()) items.push_back(item.get<std::string>());
        else if (item.is_number_integer()) items.push_back(std::to_string(item.get<long long>()));
        else return fail("item " + std::to_string(items.size() + 1) + " is not a text");
        if (items.back().size() > kMaxItemBytes) {
            return fail("item " + std::to_string(items.size()) + " is longer than " + std::to_string(kMaxItemBytes) + " bytes");
        }
    }
    if (why) why->clear();
    if (items.size() <= 4) return std::vector<std::string>{};
    // Adds the empty last slot when only that one is absent, so later code can index it.
    if (items.size() == kItems - 1) items.emplace_back();
    return items;
}

std::string NotificationRecord::toStored(const std::vector<std::string>& items) {
    // Invalid UTF-8 is replaced, since dump would otherwise throw on it.
    return json(items).dump(-1, ' ', false, json::error_handler_t::replace);
}

std::vector<std::string> NotificationRecord::fromStored(const std::string& stored) {
    if (stored.empty()) return {};
    // A leading bracket is only a hint: older text such as "[x;3" is not valid JSON and falls
    // through to the split.
    if (stored.front() == '[') {
        json value = json::parse(stored, nullptr, false);
        if (!value.is_discarded() && value.is_array()) {
            std::vector<std::string> items;
            for (const auto& item : value) items.push_back(item.is_string() ? item.get<std::string>() : item.dump());
            return items;
        }
    }
    // The older stored form: the items joined by ";".
    return TextUtil::split(stored, ';');
}

std::vector<std::string> NotificationRecord::problems(std::string_view file) {
    std::vector<std::string> out;
    std::string why;
    auto items = parseAnswer(file, &why);
    if (!items) return {why};
    // Parsed a second time because parseAnswer pads the list and empties short ones, which hides
    // how many items the file really had.
    json raw = json::parse(file.begin(), file.end(), nullptr, false);
    if (raw.size() < kItems - 1 || raw.size() > kItems) {
        out.push_back("a message has 5 items (id, type, package, text, picture id), not " + std::to_string(raw.size()));
        // Stops here because the checks below index the items directly.
        return out;
    }
    const auto& it = *items;
    if (TextUtil::trim(it[0]).empty()) out.push_back("item 1, the message id, is empty");
    const std::string type = TextUtil::trim(it[1]);
    // The order matters: stoi runs only on one to four characters already known to be a whole
    // number, so it cannot throw.
    if (!isWholeNumber(type) || type.size() > 4 || std::stoi(type) <= 0) {
        out.push_back("item 2, the type, must be a whole number from 1 to 7 (0 or less is never shown)");
    } else if (std::stoi(type) > 7) {
        out.push_back("item 2, the type, is " + type + ": types go from 1 to 7");
    }
    if (TextUtil::trim(it[2]).empty()) out.push_back("item 3, the package the message is about, is empty");
    if (TextUtil::trim(it[3]).empty()) out.push_back("item 4, the text, is empty");
    if (type == "7") {
        // Splits at the first ": ", so a title containing one itself pushes the rest of the title
        // into the link, which is then refused.
        const auto colon = it[3].find(": ");
        const std::string link = colon == std::string::npos ? "" : it[3].substr(colon + 2);
        if (colon == std::string::npos) out.push_back("a type 7 text is a title, \": \" and a link");
        else if (!link.starts_with("https://") && !link.starts_with("http://")) {
            out.push_back("the link of a type 7 text must be an http or https address");
        }
    }
    if (it.size() == kItems && raw.size() == kItems && !it[5].empty()) {
        out.push_back("item 6 is the game's picture slot and must be left empty");
    }
    return out;
}

std::string NotificationRecord::messageFile(const std::string& id, int type, const std::string& package,
                                            const std::string& message, const std::string& pictureId) {
    // A braced list of plain strings becomes a JSON array. The type is written as text, and an
    // empty picture id still takes its place, keeping the count at five.
    return json({id, std::to_string(type), package, message, pictureId}).dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
}

}  // namespace letrario
