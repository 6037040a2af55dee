/*
 * Binds the ignore switch and the size overrides to named fields; sizes start at -1, which
 * Layout::sizesOf takes as not set.
 */
#include "engine/LayoutElement.h"

#include "engine/Fields.h"

namespace letrario {

void LayoutElement::declare(Fields& f) {
    f.boolean("ignoreLayout", ignoreLayout);
    f.number("minWidth", minWidth);
    f.number("minHeight", minHeight);
    f.number("preferredWidth", preferredWidth);
    f.number("preferredHeight", preferredHeight);
    f.number("flexibleWidth", flexibleWidth);
    f.number("flexibleHeight", flexibleHeight);
}

}  // namespace letrario
