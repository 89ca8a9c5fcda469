#pragma once

#include "platform/engine/Files.h"
#include "support/Hands.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

/// An empty running scene, the built assets and an empty user directory. Play it with `hands`.
class EngineTest : public testing::Test {
protected:
    EngineTest() {
        setLogQuiet(true);
        files::setSearchPaths(
            {"fonts", "res/image", "res/json", "res/image/monster", "res/sound", "res/heroData"});
        files::setWritablePath(userDirectory.path());
        Settings::getInstance()->load();
        run(create<Scene>());
    }
    ~EngineTest() override { Director::getInstance()->reset(); }

    void run(Scene* next) {
        Director::getInstance()->replaceScene(scene = next);
        hands::step();
    }

    /// Makes a node and puts it on the scene.
    template <class T, class... Args>
    T* add(Args&&... args) {
        T* node = create<T>(std::forward<Args>(args)...);
        scene->addChild(node);
        return node;
    }

    TempDirectory userDirectory;
    Scene* scene = nullptr;
};
