#include "engine/DataNode.h"

#include <cmath>

#include <iterator>
#include <nlohmann/json.hpp>

namespace letrario {
namespace {

// Counts lines as the parser reads characters. The line of the last character that is not
// blank is the line of the token the parser has just finished: a number is only known to end
// when the character after it is read, but that character is a blank, a comma or a bracket on
// the number's own line, or the start of a new line, which does not count.
struct LineTracker {
    int line = 1;
    int tokenLine = 1;
    void see(char c) {
        if (c == '\n') {
            ++line;
        } else if (c != ' ' && c != '\t' && c != '\r') {
            tokenLine = line;
        }
    }
};

class CountingIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    CountingIterator() = default;
    CountingIterator(const char* p, LineTracker* tracker) : p_(p), tracker_(tracker) {}
    reference operator*() const { return *p_; }
    CountingIterator& operator++() {
        tracker_->see(*p_);
        ++p_;
        return *this;
    }
    CountingIterator operator++(int) {
        CountingIterator old = *this;
        ++*this;
        return old;
    }
    bool operator==(const CountingIterator& o) const { return p_ == o.p_; }
    bool operator!=(const CountingIterator& o) const { return p_ != o.p_; }

private:
    const char* p_ = nullptr;
    LineTracker* tracker_ = nullptr;
};

}  // namespace

// Builds the tree from the parser's events.
class DataNodeBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit DataNodeBuilder(const LineTracker& lines, std::string_view text) : lines_(lines), text_(text) {}

    bool null() override { return value(DataNode::Kind::Null); }
    bool boolean(bool v) override {
        DataNode n = make(DataNode::Kind::Bool);
        n.bool_ = v;
        return add(std::move(n));
    }
    bool number_integer(number_integer_t v) override {
        if (!inRange(static_cast<double>(v))) return false;
        DataNode n = make(DataNode::Kind::Integer);
        n.integer_ = v;
        return add(std::move(n));
    }
    bool number_unsigned(number_unsigned_t v) override {
        if (!inRange(static_cast<double>(v))) return false;
        DataNode n = make(DataNode::Kind::Integer);
        n.integer_ = static_cast<std::int64_t>(v);
        return add(std::move(n));
    }
    bool number_float(number_float_t v, const string_t&) override {
        if (!inRange(v)) return false;
        DataNode n = make(DataNode::Kind::Number);
        n.number_ = v;
        return add(std::move(n));
    }
    bool string(string_t& v) override {
        DataNode n = make(DataNode::Kind::Text);
        n.text_ = std::move(v);
        return add(std::move(n));
    }
    bool binary(binary_t&) override { return value(DataNode::Kind::Null); }
    bool start_object(std::size_t) override {
        if (!roomForOneMore()) return false;
        stack_.push_back(make(DataNode::Kind::Object));
        keys_.emplace_back();
        return true;
    }
    bool key(string_t& k) override {
        DataNode& object = stack_.back();
        for (const auto& m : object.members_) {
            if (m.key == k) {
                error = "line " + std::to_string(lines_.tokenLine) + ": the key \"" + k + "\" is given twice";
                return false;
            }
        }
        keys_.back() = {k, lines_.tokenLine};
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override {
        if (!roomForOneMore()) return false;
        stack_.push_back(make(DataNode::Kind::List));
        keys_.emplace_back();
        return true;
    }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) override {
        // The parser's position counts bytes; turn it into a line of the text.
        int line = 1;
        for (std::size_t i = 0; i + 1 < position && i < text_.size(); ++i) {
            if (text_[i] == '\n') ++line;
        }
        std::string what = ex.what();
        // "[json.exception.parse_error.101] parse error at line 1, column 2: syntax error ..." -> the reason.
        if (auto colon = what.find(": "); colon != std::string::npos) what = what.substr(colon + 2);
        error = "line " + std::to_string(line) + ": " + what;
        return false;
    }

    std::optional<DataNode> root;
    std::string error;

private:
    // Screens nest a few levels; a file nested far deeper is a mistake (or an attack on the
    // stack of whatever walks the tree), and so is a number no position, size or setting
    // can take (a float cannot even hold 1e308).
    bool roomForOneMore() {
        if (stack_.size() < DataNode::kMaxDepth) return true;
        error = "line " + std::to_string(lines_.tokenLine) + ": nested deeper than " +
                std::to_string(DataNode::kMaxDepth) + " levels";
        return false;
    }
    bool inRange(double v) {
        if (std::isfinite(v) && std::fabs(v) <= DataNode::kMaxMagnitude) return true;
        error = "line " + std::to_string(lines_.tokenLine) + ": the number is out of range (at most " +
                std::to_string(static_cast<long long>(DataNode::kMaxMagnitude)) + " either way)";
        return false;
    }

    DataNode make(DataNode::Kind kind) const {
        DataNode n;
        n.kind_ = kind;
        n.line_ = lines_.tokenLine;
        return n;
    }
    bool value(DataNode::Kind kind) { return add(make(kind)); }
    bool add(DataNode node) {
        if (stack_.empty()) {
            root = std::move(node);
            return true;
        }
        DataNode& parent = stack_.back();
        if (parent.kind_ == DataNode::Kind::List) {
            parent.items_.push_back(std::move(node));
        } else {
            auto& [k, keyLine] = keys_.back();
            parent.members_.push_back({k, keyLine, std::move(node)});
        }
        return true;
    }
    bool close() {
        DataNode done = std::move(stack_.back());
        stack_.pop_back();
        keys_.pop_back();
        return add(std::move(done));
    }

    const LineTracker& lines_;
    std::string_view text_;
    std::vector<DataNode> stack_;
    std::vector<std::pair<std::string, int>> keys_;
};

std::optional<DataNode> DataNode::parse(std::string_view text, std::string& error) {
    LineTracker lines;
    DataNodeBuilder builder(lines, text);
    CountingIterator first(text.data(), &lines);
    CountingIterator last(text.data() + text.size(), &lines);
    const bool ok = nlohmann::json::sax_parse(first, last, &builder);
    if (!ok || !builder.root) {
        error = builder.error.empty() ? "line " + std::to_string(lines.line) + ": not a JSON text" : builder.error;
        return std::nullopt;
    }
    return std::move(builder.root);
}

const DataNode* DataNode::get(std::string_view key) const {
    const Member* m = member(key);
    return m ? &m->value : nullptr;
}

const DataNode::Member* DataNode::member(std::string_view key) const {
    for (const auto& m : members_) {
        if (m.key == key) return &m;
    }
    return nullptr;
}

const char* DataNode::describe(Kind kind) {
    switch (kind) {
        case Kind::Null: return "null";
        case Kind::Bool: return "true or false";
        case Kind::Integer: return "a whole number";
        case Kind::Number: return "a number";
        case Kind::Text: return "a text";
        case Kind::List: return "a list";
        case Kind::Object: return "an object";
    }
    return "a value";
}

}  // namespace letrario
