// The running scene: owns the objects, runs the frames and applies removals and scene changes.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DataNode.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/InputEvent.h"
#include "engine/SceneLoader.h"
#include "engine/ScreenFit.h"
#include "engine/Weak.h"

namespace letrario {

class Camera;
class Component;
class DrawList;
class EngineContext;
class Layout;

// See Component.h for the phases of a frame and when each hook is called.
class World {
public:
    explicit World(EngineContext& context);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    EngineContext& context() const { return context_; }
    // The world made last and still alive: the game has one. Static helpers that change
    // screens from anywhere (SceneManagerQuira) reach it here; null when there is none.
    static World* current() { return runningWorld(); }
    EventSystem& events() { return events_; }

    // --- scenes
    // Asks for the scene resources/scenes/<name>.json; it replaces the whole scene between
    // frames. A scene that is missing or cannot be read is logged and the current one stays.
    void loadScene(const std::string& name);
    // Replaces the scene now (between frames: start-up, tests). False when it cannot be read.
    bool loadSceneNow(const std::string& name);
    const std::string& sceneName() const { return sceneName_; }
    // How many scenes this world has loaded: a new number for each screen shown.
    int sceneLoads() const { return sceneLoads_; }

    // --- objects
    GameObject* createObject(std::string name, GameObject* parent = nullptr);
    // Builds resources/templates/<name>.json under `parent` (the top of the scene when null):
    // its components wake at once and start at the next frame. nullptr when it cannot be read.
    GameObject* instantiate(const std::string& templateName, GameObject* parent = nullptr);
    // Takes an object tree built elsewhere (a loader) and wakes it as instantiate does.
    GameObject* adopt(std::unique_ptr<GameObject> object, GameObject* parent = nullptr);
    // Removal between frames; see Component.h.
    void destroy(GameObject* object);
    void destroy(Component* component);

    // --- finding
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    // With a "/" a path from the top of the scene ("Canvas/Panel/ButtonOK", a leading "/" is
    // allowed); otherwise the first object of that name anywhere. Active objects only, unless
    // includeInactive.
    GameObject* find(std::string_view nameOrPath, bool includeInactive = false) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    template <class T>
    std::vector<T*> findComponents(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& r : roots_) {
            auto found = r->getComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), found.begin(), found.end());
        }
        return out;
    }
    template <class T>
    T* findComponent(bool includeInactive = false) const {
        for (const auto& r : roots_) {
            if (T* t = r->getComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    // Every object, depth first, in drawing order.
    void forEachObject(const std::function<void(GameObject&)>& visit) const;

    // --- frames
    void frame(double frameDuration, const std::vector<InputEvent>& events);
    bool inFrame() const { return inFrame_; }
    // Computes every rectangle (the frame does it; call it to read rectangles between frames).
    void layout();
    void draw(DrawList& out) const;
    const ScreenFit& screenFit() const { return fit_; }
    // Applies queued removals and a queued scene change (the end of a frame does it).
    void applyPending();

    // --- called by objects and components
    void activationChanged(GameObject& object);
    void componentAdded(Component& component);
    void enabledChanged(Component& component);
    void reparent(GameObject& object, GameObject* parent, bool keepWorldPosition);
    void setRootIndex(GameObject& object, int index);
    void structureChanged() { ++structureVersion_; }

private:
    static World*& runningWorld();
    struct Wake {
        std::vector<Component*> awaken;
        std::vector<Component*> enable;
    };

    void attach(GameObject& object);
    void refreshActivation(GameObject& object, bool parentActive, Wake& wake, std::vector<Component*>& disable);
    void runWake(const Wake& wake);
    void disableComponent(Component& c);
    void scheduleStart(Component& c);
    void runStarts();
    void collectLive(GameObject& object, std::vector<Component*>& out) const;
    const std::vector<Component*>& liveComponents();
    void removeObject(GameObject& object);
    void tearDown(GameObject& object);
    void applyRemovals();
    void applySceneChange();
    std::vector<std::unique_ptr<GameObject>>& siblingsOf(GameObject& object);
    Camera* mainCamera() const;
    std::vector<Camera*> cameras() const;
    void refit();

    EngineContext& context_;
    EventSystem events_;
    SceneLoader loader_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::string sceneName_;
    int sceneLoads_ = 0;
    std::optional<std::string> pendingScene_;
    std::vector<Weak<GameObject>> pendingObjectRemovals_;
    std::vector<Weak<Component>> pendingComponentRemovals_;
    std::vector<Weak<Component>> pendingStarts_;
    std::vector<Component*> live_;
    unsigned structureVersion_ = 1;
    unsigned liveVersion_ = 0;
    bool inFrame_ = false;
    ScreenFit fit_;
};

}  // namespace letrario
