/*
 * Times three collection screens from the call that opens them to their first drawn frame, for a
 * player who owns a great deal. collectorsScene rebuilds the player's state and puts up a scene
 * before the clock starts; timeOpening then repeats the opening action with one step and one draw.
 * Both go through the Director singleton, so the scene must be in place before timeOpening runs.
 */
#include "heroes/CollectionBook.h"
#include "heroes/GameBottom_Hero.h"
#include "heroes/GameBottom_Inven.h"
#include "platform/engine/Files.h"
#include "platform/engine/Renderer.h"
#include "state/GameData.h"
#include "state/UserInventory.h"

#include <benchmark/benchmark.h>

namespace {

/// A running scene for a player with 500 heroes and 2,000 free totems.
Scene* collectorsScene() {
    setLogQuiet(true);
    files::setSearchPaths({"fonts", "res/image", "res/json", "res/heroData"});
    UserInventory::getInstance()->reset();
    GameData::deleteGameData();
    GameData* data = GameData::getInstance();
    data->init();
    // Counts heroes owned rather than calls made, so any that are there after init are part of the
    // 500.
    while (data->heroes.size() < 500)
        data->addHero(RecruitKind::Premium);
    const auto kinds = catalog::totems();
    for (int seq = 1; seq <= 2000; ++seq)
        UserInventory::getInstance()->totems.push_back({.id = kinds[seq % kinds.size()].id(), .seq = seq});
    auto* scene = create<Scene>();
    Director::getInstance()->replaceScene(scene);
    return scene;
}

/// From the tap to the first drawn frame.
void timeOpening(benchmark::State& state, const std::function<void()>& open) {
    Director* director = Director::getInstance();
    Renderer renderer;
    for (auto _ : state) {
        open();
        director->step(0.2f);
        director->draw(renderer);
    }
    director->reset();
}

void OpenHeroesTab(benchmark::State& state) {
    Scene* scene = collectorsScene();
    auto* tab = ui::add(scene, create<GameBottom_Hero>());
    timeOpening(state, [tab] { tab->showLayer(); });
}

void OpenTotemsTab(benchmark::State& state) {
    Scene* scene = collectorsScene();
    auto* tab = ui::add(scene, create<GameBottom_Inven>());
    timeOpening(state, [tab] { tab->setScrollContents(InvenCategory::Totems); });
}

void OpenCollectionBook(benchmark::State& state) {
    Scene* scene = collectorsScene();
    timeOpening(state, [scene] {
        // Takes away the book of the previous iteration; otherwise the books would pile up and
        // later openings would be timed with more to draw.
        scene->removeAllChildren();
        scene->addChild(create<CollectionBook>());
    });
}

BENCHMARK(OpenHeroesTab)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenTotemsTab)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenCollectionBook)->Unit(benchmark::kMillisecond);

} // namespace
