/*
 * Each update compares the heights of the scroll view's viewport and content and turns them, with
 * the list's own scroll position, into the handle's anchors, hiding the pictures when everything
 * fits.
 */
#include "engine/ScrollBar.h"

#include <algorithm>

#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/ScrollView.h"

namespace letrario {

void ScrollBar::declare(Fields& f) {
    f.component("scrollView", scrollView);
    f.object("handle", handle);
    f.number("minimumShare", minimumShare);
}

void ScrollBar::show(bool shown) {
    if (shown == shown_) return;
    shown_ = shown;
    for (Graphic* g : gameObject().getComponents<Graphic>()) g->setEnabled(shown);
    if (handle) handle->setActive(shown);
}

void ScrollBar::update() {
    if (!scrollView || !scrollView->content()) return;
    // This bar stands in for the list's own thin one.
    scrollView->showScrollbar = false;
    const float view = scrollView->viewport()->rect().size().y;
    const float content = scrollView->content()->rect().size().y;
    if (content <= view + 0.5f || content <= 0) {
        show(false);
        return;
    }
    show(true);
    share_ = std::clamp(view / content, std::min(1.0f, minimumShare), 1.0f);
    // The handle can travel only the 1 - share_ left over. View 400 over content 1600 gives share_
    // 0.25, so position 1 puts bottom_ at 0.75 and position 0 puts it at 0.
    bottom_ = scrollView->verticalNormalizedPosition() * (1 - share_);
    if (!handle) return;
    RectTransform& r = handle->rect();
    r.anchorMin = {0, bottom_};
    r.anchorMax = {1, bottom_ + share_};
    r.anchoredPosition = {0, 0};
    r.sizeDelta = {0, 0};
}

}  // namespace letrario
