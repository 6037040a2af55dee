/*
 * Owns the tree of game objects and drives it through scene loading, activation, frames, removal
 * and drawing. frame() runs pending starts, fixed steps, input, updates, sequences and layout in
 * that order, then applies the removals and the scene change asked for meanwhile. Activation is
 * worked out first and its callbacks run afterwards from collected lists, because a callback may
 * change the tree. The flags on each component (awoken, live, started, removing) decide which
 * callbacks it still gets, and are set before the callback they stand for.
 */
#include "engine/World.h"

#include <algorithm>

#include "engine/Backend.h"
#include "engine/Camera.h"
#include "engine/CanvasGroup.h"
#include "engine/ComponentRegistry.h"
#include "engine/DrawList.h"
#include "engine/EngineContext.h"
#include "engine/GameTime.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/Layout.h"
#include "engine/Logs.h"
#include "engine/RectMask.h"
#include "engine/ScrollView.h"
#include "engine/Screen.h"
#include "engine/SettingsStore.h"

namespace letrario {
namespace {

// Lists parents before their children, the order in which tearDown() makes its calls.
void collectComponents(GameObject& o, std::vector<Component*>& out) {
    for (const auto& c : o.components()) out.push_back(c.get());
    for (const auto& child : o.children()) collectComponents(*child, out);
}

}  // namespace

World::World(EngineContext& context)
    : context_(context), events_(*this), loader_(context.registry(), context.assets()) {
    context_.setWorld(this);
    runningWorld() = this;
    // Gives fit_ a value before any scene exists; with no camera yet, the whole window is the
    // viewport.
    refit();
}

World*& World::runningWorld() {
    static World* world = nullptr;
    return world;
}

World::~World() {
    // Every root is torn down before any is freed, so an onDisable() or onDestroy() can still
    // reach objects under other roots.
    for (const auto& r : roots_) tearDown(*r);
    roots_.clear();
    context_.setWorld(nullptr);
    // A world made later may have taken the place already; then it keeps it.
    if (runningWorld() == this) runningWorld() = nullptr;
}

// ---------------------------------------------------------------- scenes

void World::loadScene(const std::string& name) { pendingScene_ = name; }

bool World::loadSceneNow(const std::string& name) {
    // Read completely before the old scene is touched, so an unreadable one can be given up
    // without loss.
    SceneLoader::Result result = loader_.loadScene(name);
    for (const auto& e : result.errors) Logs::device(e);
    if (!result.readable) {
        Logs::device("the scene \"" + name + "\" cannot be loaded; the current screen stays");
        return false;
    }
    for (const auto& r : roots_) tearDown(*r);
    roots_.clear();
    // These requests concern the old scene's objects, which have just been freed.
    pendingObjectRemovals_.clear();
    pendingComponentRemovals_.clear();
    pendingStarts_.clear();
    sceneName_ = name;
    ++sceneLoads_;
    for (auto& o : result.objects) {
        roots_.push_back(std::move(o));
        attach(*roots_.back());
    }
    structureChanged();
    // Placed before waking, so that awake() and onEnable() find rectangles already laid out.
    layout();
    // The whole scene wakes together: every awake() before any onEnable().
    Wake wake;
    std::vector<Component*> disable;
    for (size_t i = 0; i < roots_.size(); ++i) refreshActivation(*roots_[i], true, wake, disable);
    runWake(wake);
    return true;
}

void World::applySceneChange() {
    if (!pendingScene_) return;
    // Taken out before loading, so a loadScene() called from an awake() of the new scene is kept
    // for the next frame instead of being wiped.
    const std::string name = std::move(*pendingScene_);
    pendingScene_.reset();
    loadSceneNow(name);
}

// ---------------------------------------------------------------- objects

void World::attach(GameObject& object) {
    object.world_ = this;
    for (const auto& c : object.components()) context_.registry().name(*c);
    for (const auto& child : object.children()) attach(*child);
}

GameObject* World::createObject(std::string name, GameObject* parent) {
    return adopt(std::make_unique<GameObject>(std::move(name)), parent);
}

GameObject* World::instantiate(const std::string& templateName, GameObject* parent) {
    SceneLoader::Result result = loader_.loadTemplate(templateName);
    for (const auto& e : result.errors) Logs::device(e);
    if (result.objects.empty()) {
        Logs::device("the template \"" + templateName + "\" cannot be instantiated");
        return nullptr;
    }
    // Only the first object of the template is used; it brings its children along.
    return adopt(std::move(result.objects.front()), parent);
}

// The one way in for created and instantiated objects: hand over ownership, attach, lay out, then
// wake.
GameObject* World::adopt(std::unique_ptr<GameObject> object, GameObject* parent) {
    // A parent that is not in this world is ignored, and the object becomes a root.
    if (parent && parent->world() != this) parent = nullptr;
    GameObject* raw = object.get();
    if (parent) {
        parent->addChild(std::move(object));
    } else {
        raw->parent_ = nullptr;
        roots_.push_back(std::move(object));
    }
    attach(*raw);
    structureChanged();
    layout();
    Wake wake;
    std::vector<Component*> disable;
    // A root counts as having an active parent, so its own flag alone decides.
    refreshActivation(*raw, parent ? parent->activeInHierarchy() : true, wake, disable);
    runWake(wake);
    return raw;
}

void World::destroy(GameObject* object) {
    if (!object || object->world() != this) return;
    object->destroyRequested_ = true;
    // Only queued: the object stays usable until applyRemovals(). The entry reads as null if the
    // object has gone by then, for example with its parent, so a double request does no harm.
    pendingObjectRemovals_.emplace_back(object);
}

void World::destroy(Component* component) {
    if (!component) return;
    // removing_ is not set yet, so the component still gets the rest of this frame's calls.
    pendingComponentRemovals_.emplace_back(component);
}

// The list that owns the object; moving or removing it means taking its pointer out of here.
std::vector<std::unique_ptr<GameObject>>& World::siblingsOf(GameObject& object) {
    return object.parent_ ? object.parent_->children_ : roots_;
}

void World::reparent(GameObject& object, GameObject* parent, bool keepWorldPosition) {
    // Read before the move, as both values depend on the old parent.
    const Vec2 worldPosition = object.rect().worldPosition();
    const Vec2 worldScale = object.rect().worldScale();
    auto& from = siblingsOf(object);
    auto it = std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == &object; });
    if (it == from.end()) return;
    // Moved out before the erase, which would otherwise delete the object.
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);
    if (parent) {
        parent->addChild(std::move(self));
    } else {
        object.parent_ = nullptr;
        roots_.push_back(std::move(self));
    }
    // Place it in the new parent with the rectangles of the last layout pass.
    RectTransform& r = object.rect();
    if (parent) {
        r.place(parent->rect().toWorld(), parent->rect().size(), parent->rect().pivot);
    } else {
        r.place(Transform2D(), fit_.canvasSize(), {0, 0});
    }
    if (keepWorldPosition) {
        const Vec2 parentScale = parent ? parent->rect().worldScale() : Vec2{1, 1};
        // Divides out the new parent's scale: a world scale of 2 under a parent of 4 becomes 0.5.
        // If the parent is flat on either axis, the object keeps its own scale, as there is
        // nothing to divide by.
        if (parentScale.x != 0 && parentScale.y != 0) r.scale = {worldScale.x / parentScale.x, worldScale.y / parentScale.y};
        r.setWorldPosition(worldPosition);
    }
    structureChanged();
    // The new parent may differ in activity from the old one, so the subtree may have to wake or
    // go quiet.
    activationChanged(object);
}

void World::setRootIndex(GameObject& object, int index) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& p) { return p.get() == &object; });
    if (it == roots_.end()) return;
    std::unique_ptr<GameObject> self = std::move(*it);
    roots_.erase(it);
    // Clamped after the removal, when the list is one shorter: of three roots, index 5 becomes 2,
    // the last place.
    index = std::clamp(index, 0, static_cast<int>(roots_.size()));
    roots_.insert(roots_.begin() + index, std::move(self));
    structureChanged();
}

// ---------------------------------------------------------------- activation

void World::refreshActivation(GameObject& object, bool parentActive, Wake& wake, std::vector<Component*>& disable) {
    const bool now = parentActive && object.activeSelf_;
    // The children's state follows from this one, so when it has not changed the whole branch can
    // be skipped.
    if (now == object.activeInHierarchy_) return;
    object.activeInHierarchy_ = now;
    for (const auto& c : object.components_) {
        if (now) {
            // Lists only; the callbacks wait until the walk is over. A component that was awake
            // before is not listed again, so awake() comes once in its life.
            if (!c->awoken_) wake.awaken.push_back(c.get());
            if (c->enabled_ && !c->live_) wake.enable.push_back(c.get());
        } else {
            if (c->live_) disable.push_back(c.get());
            c->stopAllSequences();
        }
    }
    for (const auto& child : object.children_) refreshActivation(*child, now, wake, disable);
}

void World::runWake(const Wake& wake) {
    for (Component* c : wake.awaken) {
        // Checked again because an earlier awake() in this list may have woken, removed or
        // deactivated this one.
        if (c->awoken_ || c->removing_ || !c->gameObject().activeInHierarchy()) continue;
        c->awoken_ = true;
        c->awake();
    }
    for (Component* c : wake.enable) {
        if (c->live_ || c->removing_ || !c->enabled_ || !c->gameObject().activeInHierarchy()) continue;
        // enabledChanged() fills only the enable list, so a component can arrive here without
        // having been awake.
        if (!c->awoken_) {
            c->awoken_ = true;
            c->awake();
        }
        c->live_ = true;
        c->onEnable();
        // Queued even if onEnable() switched the component off again; runStarts() sorts that out.
        scheduleStart(*c);
    }
}

void World::disableComponent(Component& c) {
    // Pairs the callbacks: onDisable() comes only after an onEnable(), and once for each.
    if (!c.live_) return;
    c.live_ = false;
    c.onDisable();
}

void World::activationChanged(GameObject& object) {
    const bool parentActive = object.parent_ ? object.parent_->activeInHierarchy_ : true;
    Wake wake;
    std::vector<Component*> disable;
    refreshActivation(object, parentActive, wake, disable);
    // What goes quiet does so before anything wakes.
    for (Component* c : disable) disableComponent(*c);
    runWake(wake);
    structureChanged();
}

void World::componentAdded(Component& component) {
    context_.registry().name(component);
    structureChanged();
    // In an inactive object nothing runs yet; refreshActivation() finds the component when the
    // object becomes active.
    if (!component.gameObject().activeInHierarchy()) return;
    Wake wake;
    wake.awaken.push_back(&component);
    // A disabled component in an active object is awoken all the same, but gets no onEnable().
    if (component.enabled_) wake.enable.push_back(&component);
    runWake(wake);
}

void World::enabledChanged(Component& component) {
    if (component.removing_) return;
    if (!component.enabled_) {
        disableComponent(component);
        return;
    }
    // Nothing to do while the object is inactive, since refreshActivation() reads enabled_ when it
    // wakes.
    if (!component.gameObject().activeInHierarchy()) return;
    Wake wake;
    wake.enable.push_back(&component);
    runWake(wake);
}

void World::scheduleStart(Component& c) {
    // start() comes once in a life, and waitingForStart_ prevents a second entry when a component
    // is switched off and on before its turn.
    if (c.started_ || c.waitingForStart_) return;
    c.waitingForStart_ = true;
    pendingStarts_.emplace_back(&c);
}

void World::runStarts() {
    // A start() may create or enable further components. They queue into the emptied list and are
    // started in the next round, within the same frame.
    while (!pendingStarts_.empty()) {
        auto batch = std::move(pendingStarts_);
        pendingStarts_.clear();
        for (auto& weak : batch) {
            Component* c = weak.get();
            if (!c) continue;
            // Cleared before the checks, or a component skipped here could not be queued again.
            c->waitingForStart_ = false;
            if (c->started_ || c->removing_ || !c->live_) continue;  // enabling it again reschedules it
            c->started_ = true;
            c->start();
        }
    }
}

// ---------------------------------------------------------------- removal

void World::tearDown(GameObject& object) {
    std::vector<Component*> all;
    collectComponents(object, all);
    // All are marked before the first callback, so an onDisable() that enables a neighbour cannot
    // bring it back to life.
    for (Component* c : all) c->removing_ = true;
    for (Component* c : all) disableComponent(*c);
    for (Component* c : all) c->stopAllSequences();
    std::function<void(GameObject&)> deactivate = [&](GameObject& o) {
        o.activeInHierarchy_ = false;
        for (const auto& child : o.children_) deactivate(*child);
    };
    deactivate(object);
    for (Component* c : all) {
        // Balances awake(): a component that was not woken gets no onDestroy().
        if (c->awoken_) c->onDestroy();
    }
}

void World::removeObject(GameObject& object) {
    tearDown(object);
    auto& list = siblingsOf(object);
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &object; });
    if (it != list.end()) {
        // Held until the end of the block, so the object is freed only after its list is
        // consistent again.
        std::unique_ptr<GameObject> doomed = std::move(*it);
        list.erase(it);
    }
    structureChanged();
}

void World::applyRemovals() {
    // An onDestroy() may ask for more removals, so this repeats until both lists stay empty.
    while (!pendingComponentRemovals_.empty() || !pendingObjectRemovals_.empty()) {
        auto components = std::move(pendingComponentRemovals_);
        pendingComponentRemovals_.clear();
        for (auto& weak : components) {
            Component* c = weak.get();
            if (!c) continue;
            GameObject& owner = c->gameObject();
            c->removing_ = true;
            disableComponent(*c);
            c->stopAllSequences();
            if (c->awoken_) c->onDestroy();
            auto& list = owner.components_;
            auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; });
            if (it != list.end()) {
                std::unique_ptr<Component> doomed = std::move(*it);
                list.erase(it);
                // cameras() and draw() ask an object's roles before looking at its components, so
                // the roles must follow the removal.
                owner.refreshRoles();
            }
            structureChanged();
        }
        auto objects = std::move(pendingObjectRemovals_);
        pendingObjectRemovals_.clear();
        for (auto& weak : objects) {
            if (GameObject* o = weak.get()) removeObject(*o);
        }
    }
}

void World::applyPending() {
    applyRemovals();
    applySceneChange();
}

// ---------------------------------------------------------------- finding

GameObject* World::find(std::string_view nameOrPath, bool includeInactive) const {
    if (nameOrPath.find('/') != std::string_view::npos) {
        // "/Menu/Play" and "Menu/Play" both start at a root named Menu. The leading slash matters
        // for "/Menu", which then matches a root only, while "Menu" is looked for at any depth.
        if (nameOrPath.front() == '/') nameOrPath.remove_prefix(1);
        const size_t slash = nameOrPath.find('/');
        const std::string_view first = nameOrPath.substr(0, slash);
        for (const auto& r : roots_) {
            if (r->name() != first) continue;
            GameObject* o = slash == std::string_view::npos ? r.get() : r->find(nameOrPath.substr(slash + 1));
            // If this root has no usable match, the next root of the same name is tried.
            if (o && (includeInactive || o->activeInHierarchy())) return o;
        }
        return nullptr;
    }
    GameObject* found = nullptr;
    std::function<bool(GameObject&)> walk = [&](GameObject& o) {
        // Below an inactive object nothing is active, so the whole branch can be left out.
        if (!includeInactive && !o.activeInHierarchy()) return false;
        if (o.name() == nameOrPath) {
            found = &o;
            return true;
        }
        for (const auto& c : o.children()) {
            if (walk(*c)) return true;
        }
        return false;
    };
    for (const auto& r : roots_) {
        if (walk(*r)) break;
    }
    return found;
}

GameObject* World::findWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    forEachObject([&](GameObject& o) {
        // The walk cannot be ended early, so the check on found keeps the first match.
        if (!found && o.activeInHierarchy() && o.tag() == tag) found = &o;
    });
    return found;
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    forEachObject([&](GameObject& o) {
        if (o.activeInHierarchy() && o.tag() == tag) out.push_back(&o);
    });
    return out;
}

// Visits active and inactive objects, each before its children. The visitor must not add or remove
// objects, since the child lists are being iterated.
void World::forEachObject(const std::function<void(GameObject&)>& visit) const {
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        visit(o);
        for (const auto& c : o.children()) walk(*c);
    };
    for (const auto& r : roots_) walk(*r);
}

// ---------------------------------------------------------------- frames

const std::vector<Component*>& World::liveComponents() {
    // The list is kept across frames and rebuilt only when the structure version has moved on.
    if (liveVersion_ != structureVersion_) {
        live_.clear();
        for (const auto& r : roots_) collectLive(*r, live_);
        liveVersion_ = structureVersion_;
    }
    return live_;
}

void World::collectLive(GameObject& object, std::vector<Component*>& out) const {
    if (!object.activeInHierarchy()) return;
    // Disabled components are included too, which is why frame() checks live_ before each update.
    for (const auto& c : object.components()) out.push_back(c.get());
    for (const auto& child : object.children()) collectLive(*child, out);
}

void World::frame(double frameDuration, const std::vector<InputEvent>& events) {
    inFrame_ = true;
    GameTime& time = context_.time();
    const int steps = time.beginFrame(frameDuration);
    context_.input().beginFrame();

    // Comes before the updates, which skip whatever is not started: a component created during
    // this frame gets its first update in the next.
    runStarts();

    for (int i = 0; i < steps; ++i) {
        time.beginFixedStep();
        // A copy, because a callback may change the structure and have the cached list rebuilt
        // during the loop. The pointers in it stay good since destroy() only queues.
        const std::vector<Component*> targets = liveComponents();
        for (Component* c : targets) {
            if (c->live_ && c->started_ && !c->removing_) c->fixedUpdate();
        }
    }
    time.endFixedSteps();

    if (!events.empty()) {
        // Events are matched against rectangles, so these must fit the present window size and
        // what the fixed steps moved.
        refit();
        layout();
        for (const auto& e : events) {
            const Vec2 point = fit_.toLayout(e.position);
            if (e.type == InputEvent::Type::Quit) {
                context_.input().record(e, point);
                context_.quit();
                continue;
            }
            // A key that moved the keyboard's focus (or worked a control) is not seen again
            // by the components that poll Input; its release still is.
            const bool keyed = e.type == InputEvent::Type::KeyDown || e.type == InputEvent::Type::Text;
            if (!keyed) context_.input().record(e, point);
            if (events_.handle(e, point)) continue;
            if (keyed) context_.input().record(e, point);
        }
    }

    {
        const std::vector<Component*> targets = liveComponents();
        for (Component* c : targets) {
            if (c->live_ && c->started_ && !c->removing_) c->update();
        }
    }
    {
        const std::vector<Component*> targets = liveComponents();
        for (Component* c : targets) {
            // Asks for an active object but not for live_, so a disabled component is called here
            // as well.
            if (!c->removing_ && c->gameObject().activeInHierarchy()) c->advanceSequences();
        }
    }

    // Brings the rectangles up to date with this frame's updates before drawing.
    layout();
    events_.keyboard().settle();
    inFrame_ = false;
    // The first point in the frame where objects are freed; no component list is being walked any
    // more.
    applyPending();
    SettingsStore& store = context_.settings();
    // However many settings changed, they are committed at most once a frame.
    if (store.hasPendingChanges()) store.commit();
}

std::vector<Camera*> World::cameras() const {
    std::vector<Camera*> out;
    std::function<void(const GameObject&)> walk = [&](const GameObject& o) {
        if (!o.activeInHierarchy()) return;
        if (o.hasRole(Component::CameraRole)) {
            for (Camera* c : o.getComponents<Camera>()) {
                if (c->enabled()) out.push_back(c);
            }
        }
        for (const auto& child : o.children()) walk(*child);
    };
    for (const auto& r : roots_) walk(*r);
    return out;
}

Camera* World::mainCamera() const {
    Camera* first = nullptr;
    for (Camera* c : cameras()) {
        if (c->gameObject().tag() == "MainCamera") return c;
        // Without a tagged camera, the first in tree order that shows anything is taken; the
        // result is null if there is none.
        if (!first && c->cullingMask != 0) first = c;
    }
    return first;
}

void World::refit() {
    const Vec2 window = context_.backend().windowSize();
    context_.screen().setSize(static_cast<int>(window.x), static_cast<int>(window.y));
    ScreenRect viewport{0, 0, window.x, window.y};
    if (Camera* cam = mainCamera()) {
        // The camera counts its viewport from the bottom and the screen from the top: with
        // viewportY 0 and height 0.75 in a window 1000 high, the top edge is at 250.
        viewport = {cam->viewportX * window.x, (1 - cam->viewportY - cam->viewportHeight) * window.y,
                    cam->viewportWidth * window.x, cam->viewportHeight * window.y};
    }
    fit_ = ScreenFit::forViewport(viewport);
}

void World::layout() {
    refit();
    Layout pass;
    pass.run(roots_, fit_.canvasSize());
}

void World::draw(DrawList& out) const {
    out.clear();
    const Vec2 window = context_.backend().windowSize();
    DrawCommand& clear = out.add(DrawCommand::Kind::Clear);
    // The whole window is cleared first, so that the parts no camera covers are black.
    clear.rect = {0, 0, window.x, window.y};
    clear.color = Color::black();

    std::vector<Camera*> cameras = this->cameras();
    // A greater depth comes later and paints over a smaller one; cameras of equal depth keep their
    // tree order.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    for (Camera* c : cameras) {
        if (c->clearFlags != Camera::ClearFlags::SolidColor) continue;
        DrawCommand& cmd = out.add(DrawCommand::Kind::Clear);
        cmd.rect = {c->viewportX * window.x, (1 - c->viewportY - c->viewportHeight) * window.y, c->viewportWidth * window.x,
                    c->viewportHeight * window.y};
        cmd.color = c->backgroundColor;
    }

    std::function<void(const GameObject&, float)> drawObject = [&](const GameObject& o, float parentAlpha) {
        if (!o.activeInHierarchy()) return;
        float alpha = parentAlpha;
        if (o.hasRole(Component::CanvasGroupRole)) {
            for (auto* g : o.getComponents<CanvasGroup>()) {
                if (!g->enabled()) continue;
                // Factors multiply on the way down: 0.5 inside 0.5 draws at 0.25. A group that
                // ignores its parents starts afresh at its own 0.5.
                alpha = g->ignoreParentGroups ? g->alpha : alpha * g->alpha;
            }
        }
        const DrawState state{fit_, alpha};
        if (o.hasRole(Component::GraphicRole)) {
            for (const auto& c : o.components()) {
                if (!(c->roles() & Component::GraphicRole)) continue;
                auto* g = static_cast<const Graphic*>(c.get());
                if (g->enabled()) g->draw(out, state);
            }
        }
        const RectMask* mask = o.hasRole(Component::RectMaskRole) ? o.getComponent<RectMask>() : nullptr;
        // The clip is pushed after the object's own graphics, so the mask cuts its children and
        // not itself.
        const bool clips = mask && mask->enabled();
        if (clips) {
            const RectTransform& r = o.rect();
            const Vec2 a = fit_.toScreen(r.toWorld().apply(r.localMin()));
            const Vec2 b = fit_.toScreen(r.toWorld().apply(r.localMax()));
            DrawCommand& cmd = out.add(DrawCommand::Kind::PushClip);
            // The y axis turns over between layout and screen, so the minimum corner may land
            // below the maximum; min and abs give a proper rectangle either way.
            cmd.rect = {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
        }
        for (const auto& child : o.children()) drawObject(*child, alpha);
        if (clips) out.add(DrawCommand::Kind::PopClip);
        if (o.hasRole(Component::ScrollRole)) {
            // Drawn after the children and outside the object's own clip, so the scrollbar lies
            // over the content.
            for (const ScrollView* s : o.getComponents<ScrollView>()) s->drawScrollbar(out, state);
        }
    };
    // Nothing is drawn outside the designed area: the bands beside it keep their colour even
    // where an object lies off the screen's edge (a menu put away above it, a tile flying in).
    DrawCommand& area = out.add(DrawCommand::Kind::PushClip);
    area.rect = fit_.viewport;
    for (const auto& r : roots_) drawObject(*r, 1);
    // Comes after every root, which puts it on top of the scene but still inside the viewport's
    // clip.
    events_.keyboard().draw(out, fit_);
    out.add(DrawCommand::Kind::PopClip);
}

}  // namespace letrario
