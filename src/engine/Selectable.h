// The part shared by widgets the player works (button, input field): interactable flag and state colours.
#pragma once
#include "engine/ColorBlock.h"
#include "engine/Component.h"
#include "engine/PointerHandler.h"

namespace letrario {

class Graphic;

// The target graphic (by default the graphic on the same object) is tinted with the colour
// of the current state: disabled when not interactable (itself or through a canvas group),
// else pressed while the pointer holds it, highlighted while the pointer is over it, selected
// after the player pressed it (until something else is pressed), else normal.
class Selectable : public Component, public PointerHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable);
    // Interactable itself and allowed by every canvas group above.
    bool isInteractable() const;
    State state() const { return state_; }
    const ColorBlock& colors() const { return colors_; }
    void setColors(const ColorBlock& colors);
    Graphic* targetGraphic() const { return target_; }
    void setTargetGraphic(Graphic* graphic);
    bool isSelected() const { return selected_; }

    unsigned pointerEvents() const override { return Enter | Exit | Down | Up; }
    void onPointerEnter(PointerEvent&) override;
    void onPointerExit(PointerEvent&) override;
    void onPointerDown(PointerEvent&) override;
    void onPointerUp(PointerEvent&) override;
    // Called by the event system.
    virtual void onSelect();
    virtual void onDeselect();

    void declare(Fields& f) override;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void refreshState(bool instant);

private:
    State currentState() const;

    bool interactable_ = true;
    ColorBlock colors_;
    Graphic* target_ = nullptr;
    State state_ = State::Normal;
    bool hovered_ = false;
    bool held_ = false;
    bool selected_ = false;
};

}  // namespace letrario
