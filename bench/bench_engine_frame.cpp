// One frame of a 300-object screen (updates, timed sequences and layout; no drawing).
#include <benchmark/benchmark.h>

#include "engine/Button.h"
#include "engine/EngineContext.h"
#include "engine/HeadlessDriver.h"
#include "engine/Image.h"
#include "engine/LayoutElement.h"
#include "engine/LinearLayout.h"
#include "engine/Text.h"
#include "engine/World.h"

namespace {

using namespace letrario;

// A component that does a little work every frame and keeps a blink going, as tiles do.
class Ticker : public Component {
protected:
    void start() override { blink(); }
    void update() override { phase_ += static_cast<float>(context().time().deltaTime()); }

private:
    void blink() {
        startSequence().wait(0.2).then([this] { blink(); });
    }
    float phase_ = 0;
};

// A canvas with a vertical list of 30 rows, each a horizontal row of 9 tiles with an image,
// a button and a label: 1 + 30 + 270 = 301 objects.
void buildScreen(World& world) {
    GameObject* canvas = world.createObject("Canvas");
    canvas->rect().anchorMin = {0, 0};
    canvas->rect().anchorMax = {1, 1};
    canvas->rect().sizeDelta = {0, 0};
    canvas->addComponent<LinearLayout>(true)->spacing = 2;
    for (int row = 0; row < 30; ++row) {
        GameObject* r = world.createObject("Row" + std::to_string(row), canvas);
        auto* h = r->addComponent<LinearLayout>(false);
        h->spacing = 4;
        for (int col = 0; col < 9; ++col) {
            GameObject* tile = world.createObject("Tile" + std::to_string(col), r);
            tile->addComponent<Image>()->setColor({1, 1, 1, 0.5f});
            tile->addComponent<Button>();
            tile->addComponent<LayoutElement>()->preferredWidth = 70;
            tile->addComponent<Text>()->setText(std::string(1, static_cast<char>('A' + col)));
            tile->addComponent<Ticker>();
        }
    }
}

void BM_EngineFrame300Objects(benchmark::State& state) {
    HeadlessDriver driver(".");
    World& world = driver.world();
    buildScreen(world);
    std::vector<InputEvent> noEvents;
    world.frame(1.0 / 60, noEvents);
    for (auto _ : state) {
        world.frame(1.0 / 60, noEvents);
        benchmark::ClobberMemory();
    }
    int objects = 0;
    world.forEachObject([&](GameObject&) { ++objects; });
    state.counters["objects"] = objects;
}
BENCHMARK(BM_EngineFrame300Objects)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
