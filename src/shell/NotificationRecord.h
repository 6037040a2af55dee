// The maker's message as the server sends it and as the game keeps it: an ordered list of texts.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace letrario {

// Items: 0 message id, 1 type, 2 package of the app it is about, 3 message text, 4 picture id,
// 5 the picture slot (Base64 of a PNG, filled by the game).
class NotificationRecord {
public:
    static constexpr size_t kItems = 6;
    // The longest answer worth reading, and the longest item in it.
    static constexpr size_t kMaxAnswerBytes = 16 * 1024;
    static constexpr size_t kMaxItemBytes = 4 * 1024;

    // An answer of the server: a JSON array of texts (whole numbers are taken as their digits).
    // "[]" and arrays of four items or fewer are no message: an empty list and no `why`. Anything
    // else that is not such an array gives nothing and says why. A message of five items gets
    // the empty picture slot as its sixth.
    static std::optional<std::vector<std::string>> parseAnswer(std::string_view body, std::string* why = nullptr);

    // The stored form: a JSON array, so that no ";" or quote mark in an item can shift the others.
    static std::string toStored(const std::vector<std::string>& items);
    // Reads the stored form, and the older one of items joined by ";"; "" reads as no items.
    static std::vector<std::string> fromStored(const std::string& stored);

    // What a maker's message file gets wrong, one line per problem (none: the file is good).
    static std::vector<std::string> problems(std::string_view file);
    // A message file for the server: the five items the maker writes, the picture slot empty.
    static std::string messageFile(const std::string& id, int type, const std::string& package,
                                   const std::string& message, const std::string& pictureId);
};

}  // namespace letrario
