// A value read from a JSON data file that remembers the line it came from.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace letrario {

class DataNode {
public:
    enum class Kind { Null, Bool, Integer, Number, Text, List, Object };
    // What a data file may hold: lists and objects nested at most this deep, numbers at most
    // this large either way (anything larger is refused with its line).
    static constexpr std::size_t kMaxDepth = 64;
    static constexpr double kMaxMagnitude = 2147483647.0;

    struct Member;

    // Parses a whole JSON text. On a syntax error (a key given twice in one object, nesting or
    // a number beyond the limits above)
    // answers nothing and fills `error` with "line N: what went wrong".
    static std::optional<DataNode> parse(std::string_view text, std::string& error);

    Kind kind() const { return kind_; }
    int line() const { return line_; }
    bool isNull() const { return kind_ == Kind::Null; }
    bool isBool() const { return kind_ == Kind::Bool; }
    bool isNumber() const { return kind_ == Kind::Integer || kind_ == Kind::Number; }
    bool isInteger() const { return kind_ == Kind::Integer; }
    bool isText() const { return kind_ == Kind::Text; }
    bool isList() const { return kind_ == Kind::List; }
    bool isObject() const { return kind_ == Kind::Object; }

    bool asBool() const { return bool_; }
    std::int64_t asInteger() const { return kind_ == Kind::Integer ? integer_ : static_cast<std::int64_t>(number_); }
    double asNumber() const { return kind_ == Kind::Integer ? static_cast<double>(integer_) : number_; }
    const std::string& asText() const { return text_; }
    const std::vector<DataNode>& items() const { return items_; }
    const std::vector<Member>& members() const { return members_; }

    // The member of an object, or nullptr.
    const DataNode* get(std::string_view key) const;
    const Member* member(std::string_view key) const;

    // "a list", "a number", ... for error messages.
    static const char* describe(Kind kind);

private:
    friend class DataNodeBuilder;
    Kind kind_ = Kind::Null;
    int line_ = 0;
    bool bool_ = false;
    std::int64_t integer_ = 0;
    double number_ = 0;
    std::string text_;
    std::vector<DataNode> items_;
    std::vector<Member> members_;
};

struct DataNode::Member {
    std::string key;
    int keyLine = 0;
    DataNode value;
};

}  // namespace letrario
