// Helpers of the engine suites: a component that writes its lifecycle into a journal, data paths.
#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/HeadlessDriver.h"

namespace letrario::test {

inline std::filesystem::path engineData() { return std::filesystem::path(LETRARIO_SOURCE_DIR) / "tests/engine/data"; }

// The lines the recorders of one test wrote, joined with " " for easy comparison.
struct Journal {
    std::vector<std::string> lines;
    std::string joined() const {
        std::string out;
        for (const auto& l : lines) out += (out.empty() ? "" : " ") + l;
        return out;
    }
    void clear() { lines.clear(); }
};

// Writes "<label>.<hook>" for each hook into the current journal; a test can hang behaviour
// on its update.
class Recorder : public Component {
public:
    static inline Journal* journal = nullptr;

    explicit Recorder(std::string label = "") : label(std::move(label)) {}
    std::string label;
    std::function<void(Recorder&)> onUpdate;
    std::function<void(Recorder&)> onStart;
    int updates = 0;
    int fixedUpdates = 0;

    void declare(Fields& f) override {
        f.text("label", label);
        f.action("poke", [this] { note("poke"); });
        f.actionInt("count", [this](int n) { note("count" + std::to_string(n)); });
    }
    void note(const std::string& what) {
        if (journal) journal->lines.push_back(label + "." + what);
    }

protected:
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override {
        note("start");
        if (onStart) onStart(*this);
    }
    void update() override {
        ++updates;
        if (onUpdate) onUpdate(*this);
    }
    void fixedUpdate() override { ++fixedUpdates; }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
};

// A driver on the engine's test data, with Recorder registered and a journal installed.
class EngineFixture {
public:
    explicit EngineFixture(std::filesystem::path resources = engineData()) : driver(std::move(resources)) {
        driver.registry().add<Recorder>("Recorder");
        Recorder::journal = &journal;
    }
    ~EngineFixture() { Recorder::journal = nullptr; }

    // A detached object with a recorder, for building trees before they join the world.
    static std::unique_ptr<GameObject> recorded(const std::string& name, bool active = true) {
        auto o = std::make_unique<GameObject>(name);
        o->addComponent<Recorder>(name);
        o->setActive(active);
        return o;
    }

    Journal journal;
    HeadlessDriver driver;
};

}  // namespace letrario::test
