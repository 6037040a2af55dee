// A bar beside a scroll view that shows how much of its content is in sight, and where.
#pragma once
#include "engine/Component.h"

namespace letrario {

class GameObject;
class ScrollView;

// This object is the track; its child `handle` stretches across it and is sized and moved
// along it every frame (vertical lists). When everything fits, the whole bar hides its
// pictures, so a list that cannot scroll does not pretend to.
class ScrollBar : public Component {
public:
    ScrollView* scrollView = nullptr;
    GameObject* handle = nullptr;
    // The handle never gets shorter than this share of the track.
    float minimumShare = 0.08f;

    // The share of the track the handle covers and where its bottom edge is (0 to 1).
    float handleShare() const { return share_; }
    float handleBottom() const { return bottom_; }
    bool isShown() const { return shown_; }
    void declare(Fields& f) override;

protected:
    void update() override;

private:
    void show(bool shown);

    float share_ = 1;
    float bottom_ = 0;
    bool shown_ = true;
};

}  // namespace letrario
