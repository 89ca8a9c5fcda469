/*
 * Times one frame of a scrolling list at 20 and at 500 rows, so that the two results show how the
 * cost grows with the number of rows. The list is built once before the timed loop, which only
 * steps and draws it.
 */
#include "framework/CommonLayer.h"
#include "platform/engine/Files.h"
#include "platform/engine/Renderer.h"

#include <benchmark/benchmark.h>

namespace {

/// One frame, stepped and drawn, of a list with that many rows.
void listFrame(benchmark::State& state) {
    constexpr float kRowHeight = 70;
    const int rows = static_cast<int>(state.range(0));
    files::setSearchPaths({"fonts", "res/image"});
    Director* director = Director::getInstance();
    auto* scene = create<Scene>();
    director->replaceScene(scene);

    auto* screen = ui::add(scene, create<CommonLayer>());
    ScrollLayer* list = screen->addList(screen, {20, 100, 600, 840});
    // The content is as tall as all rows together: 20 rows make 1,400 points, 500 make 35,000.
    Node* content = list->resetContent({600, rows * kRowHeight});
    for (int i = 0; i < rows; ++i) {
        Sprite* row = ui::addPlate(content, "button_make.png", "A row of the list", ui::caption(),
                                   ui::at(list->fromTop(300, i * kRowHeight)).anchor(Anchor::Top));
        ui::addCountBadge(row, i);
    }

    Renderer renderer;
    for (auto _ : state) {
        director->step(1.f / 60);
        director->draw(renderer);
    }
    director->reset();
}

BENCHMARK(listFrame)->Arg(20)->Arg(500)->Unit(benchmark::kMicrosecond);

} // namespace
