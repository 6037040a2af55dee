/*
 * Declares one fit setting per axis, both taking the same three words, with the members' current
 * values as the starting point.
 */
#include "engine/ContentSizeFitter.h"

#include "engine/Fields.h"

namespace letrario {

void ContentSizeFitter::declare(Fields& f) {
    const std::initializer_list<std::pair<const char*, Fit>> fits = {
        {"unconstrained", Fit::Unconstrained}, {"minSize", Fit::MinSize}, {"preferredSize", Fit::PreferredSize}};
    f.choice("horizontalFit", horizontalFit, fits);
    f.choice("verticalFit", verticalFit, fits);
}

}  // namespace letrario
