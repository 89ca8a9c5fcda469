/*
 * Measures what one frame costs the engine when the scene is crowded. The scene is built once,
 * outside the timed loop; each iteration then steps the Director by a sixtieth of a second and
 * draws into the same Renderer. The counters are read from that renderer after the loop, before
 * the Director is reset.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/Files.h"
#include "platform/engine/Renderer.h"
#include "platform/skeleton/SkeletonAnimation.h"

#include <benchmark/benchmark.h>

namespace {

void scatter(Scene* scene, int count, const std::function<Node*(int)>& make) {
    for (int i = 0; i < count; ++i) {
        Node* node = make(i);
        // The remainders keep x within 40 to 599 and y within 40 to 1039, and repeat exactly on
        // each run: i = 20 gives 40 + 740 % 560 = 220 and 40 + 1820 % 1000 = 860.
        node->setPosition(Vec2{40 + i * 37 % 560, 40 + i * 91 % 1000});
        scene->addChild(node);
    }
}

/// 1,000 turning sprites, 100 walking figures and 200 outlined labels, updated and batched.
void BusyFrame(benchmark::State& state) {
    files::setSearchPaths({"fonts", "res/image", "res/heroData"});
    auto* scene = create<Scene>();
    scatter(scene, 1000, [](int) {
        auto* sprite = create<Sprite>("button_close.png");
        sprite->runAction(act::repeatForever(act::rotateBy(1, 360)));
        return sprite;
    });
    scatter(scene, 100, [](int i) {
        auto* figure = create<SkeletonAnimation>("hero_ani.json", "hero_ani.atlas");
        figure->setSkin("hero" + std::to_string(i + 1));
        figure->setAnimation("walk1", true);
        return figure;
    });
    scatter(scene, 200, [](int i) {
        auto* label = create<Label>("Order no. " + std::to_string(i), 22);
        label->enableOutline(Color::Black, 2);
        return label;
    });

    Director* director = Director::getInstance();
    director->replaceScene(scene);
    Renderer renderer;
    for (auto _ : state) {
        director->step(1.f / 60);
        director->draw(renderer);
    }
    state.counters["quads"] = static_cast<double>(renderer.vertices().size()) / 4;
    state.counters["batches"] = static_cast<double>(renderer.batches().size());
    director->reset();
}
BENCHMARK(BusyFrame)->Unit(benchmark::kMillisecond);

} // namespace
