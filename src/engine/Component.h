// A behaviour attached to a game object; the base of every widget and screen controller.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Sequence.h"
#include "engine/Weak.h"

namespace letrario {

class EngineContext;
class Fields;
class GameObject;
class RectTransform;
class World;

// ---------------------------------------------------------------------------------------------
// Lifecycle: when the world calls each hook, and what waits until between frames.
//
// One frame of the world runs these phases, in this order:
//   1. Start     start() of every component that is enabled on an active object and has not
//                started yet, in the order they became ready. Components that become ready
//                during this phase start in the same phase.
//   2. Fixed     fixedUpdate() of every started component, once per fixed step (0.02 s of
//                game time) that fell in this frame: none when the time scale is 0, several
//                when a frame lasts longer than a step. deltaTime() reads the fixed step.
//   3. Input     pointer, key and text events that arrived since the last frame are delivered
//                (pointer handlers, buttons, the focused input field; keys become readable
//                through Input for the rest of the frame).
//   4. Update    update() of every started component.
//   5. Sequences the timed sequences of every component advance (see Sequence).
//   6. Layout    rectangles, layout groups and fitters are computed; the frame is drawn.
//   7. Between frames, in this order: requested removals are applied; a requested scene
//                change is applied; the settings store commits the frame's changes.
// Phases 2, 4 and 5 walk the objects in hierarchy order (parent before children, siblings in
// order, components in the order they were added) as they stood when the phase began: an
// object or component created during a phase is not reached by that phase.
//
// The hooks of one component:
//   awake()      once, the first time its object is active in the hierarchy: at once when a
//                scene or template is loaded or the component is added to an active object,
//                or when an inactive object is activated for the first time. It is called even
//                when the component itself is disabled. All references from the data file are
//                set, and the layout has been computed once, before awake().
//   onEnable()   after awake(), and every time the component becomes enabled on an object active
//                in the hierarchy (setEnabled(true), setActive(true) on it or an ancestor).
//                When one activation wakes several components, all of their awake() calls
//                come first (hierarchy order), then all of their onEnable() calls.
//   start()      once, in phase 1 of the first frame after the first onEnable(); never
//                before the component's first update().
//   update()     every frame, from the frame of start() on, while enabled on an active object.
//   fixedUpdate() every fixed step, under the same conditions.
//   onDisable()  at once when the component is disabled or its object leaves the active
//                hierarchy, and before onDestroy() if it was enabled.
//   onDestroy()  when its removal is applied between frames (removing its object, an
//                ancestor, or the component; loading another scene), only if awake() ran.
//
// Deferred: World::destroy() and World::loadScene() take effect between frames; until then
// the object is still found and still updated. setActive() and setEnabled() act at once.
// Timed sequences are dropped when their component is removed or its object leaves the
// active hierarchy; disabling only the component does not stop them.
// ---------------------------------------------------------------------------------------------
class Component {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *gameObject_; }
    RectTransform& rect() const;
    // The services of the running game. Valid from awake() on.
    EngineContext& context() const;
    World& world() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    // The name this kind of component has in data files ("Text", "Button", ...).
    const std::string& typeName() const { return typeName_; }

    // Starts a timed sequence on this component; see Sequence. A component whose object is
    // not active cannot start one: the sequence answered then never runs (and a warning is logged).
    Sequence& startSequence(std::string name = {});
    void stopSequences(std::string_view name);
    void stopAllSequences();
    size_t runningSequences() const;

    // The settings a data file may give this component and the operations it may call on it:
    // see Fields. Called once when the component is built from data (reading its settings),
    // and again, without settings, to look up its operations.
    virtual void declare(Fields&) {}

    std::weak_ptr<char> lifetime() const { return lifetime_.watch(); }

    // What the engine's own passes look for, worked out once when the component is added, so
    // that layout, drawing and the pointer do not have to ask every component every frame.
    enum Role : unsigned {
        GraphicRole = 1u << 0,
        LayoutGroupRole = 1u << 1,
        LayoutElementRole = 1u << 2,
        FitterRole = 1u << 3,
        CanvasGroupRole = 1u << 4,
        RectMaskRole = 1u << 5,
        PointerRole = 1u << 6,
        SelectableRole = 1u << 7,
        CameraRole = 1u << 8,
        ScrollRole = 1u << 9,
    };
    unsigned roles() const { return roles_; }

protected:
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

private:
    friend class World;
    friend class GameObject;
    friend class ComponentRegistry;

    void advanceSequences();

    GameObject* gameObject_ = nullptr;
    std::string typeName_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // onEnable ran and onDisable has not yet
    bool removing_ = false;
    bool waitingForStart_ = false;
    unsigned roles_ = 0;
    std::vector<std::shared_ptr<Sequence>> sequences_;
    std::shared_ptr<Sequence> discarded_;
    unsigned sequenceGeneration_ = 0;
    Lifetime lifetime_;
};

}  // namespace letrario
