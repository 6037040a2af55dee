// Splits a text with <size=N>, <color=...> and <b> tags into runs of one style.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"

namespace letrario {

// Tags nest and close in reverse order ("<b><color=red>x</color></b>"). A colour is a hex text
// ("#ff0000", "#ff000080", "#" required) or a name ("red", "orange", "lime", ...); a size is a
// whole or decimal number of layout units. A tag that is malformed, unknown, or closes
// something not open is shown as it is written; tags left open run to the end.
class RichText {
public:
    struct Run {
        std::string text;
        std::optional<float> size;   // none: the widget's size
        std::optional<Color> color;  // none: the widget's colour
        bool bold = false;
        bool operator==(const Run&) const = default;
    };

    static std::vector<Run> parse(std::string_view text);
    // The text without its tags.
    static std::string plain(std::string_view text);
};

}  // namespace letrario
