#include "framework/Spines.h"

#include "platform/engine/Texture.h"
#include "platform/skeleton/Atlas.h"

#include <set>

Spines::Spines(const std::string& jsonFile, const std::string& atlasFile, float scale)
    : skeleton(create<SkeletonAnimation>(jsonFile, atlasFile)) {
    // Figures are drawn pixel by pixel, however they are scaled. The skeleton's data, and so its atlas, is
    // that of the first figure made from its JSON file.
    static std::set<std::string> loaded;
    if (loaded.insert(jsonFile).second)
        if (Texture* page = Atlas::load(atlasFile).page()) page->setSmooth(false);
    skeleton->setScale(scale);
    skeleton->setCompleteListener([this] { complete(); });
    addChild(skeleton);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

Spines* Spines::createWithFile(const std::string& name, float scale) {
    return createWithFile(name + ".json", name + ".atlas", scale);
}

Spines* Spines::createWithFile(const std::string& jsonFile, const std::string& atlasFile, float scale) {
    return create<Spines>(jsonFile, atlasFile, scale);
}

void Spines::startAnimation(const std::string& name, bool loop, bool onlyIfChanged) {
    if (onlyIfChanged && name == currentName) return;
    currentName = name;
    looping = loop;
    removeOnEnd = false;
    chain.reset();
    ++starts;
    skeleton->setAnimation(name, loop);
}

void Spines::startAnimationWithRemove(const std::string& name) {
    startAnimation(name, false, true);
    looping = false; // a loop that is playing ends with this round
    removeOnEnd = true;
}

void Spines::startAnimationContinue(const std::string& first, const std::string& next, ChainMode mode) {
    startAnimation(first, false);
    nextName = next;
    chain = mode;
}

void Spines::complete() {
    if (looping) return;
    const int startsBefore = starts;
    if (delegate)
        delegate->animationEnd(std::string(currentName).c_str()); // a copy: the delegate may start another
    else
        currentName.clear();
    if (starts != startsBefore) return;

    if (removeOnEnd) return runAction(act::removeSelf());
    if (chain == ChainMode::Loop) {
        looping = true;
        skeleton->setAnimation(nextName, true);
    } else if (chain == ChainMode::OnceThenRemove) {
        removeOnEnd = true;
        skeleton->setAnimation(nextName, false);
    }
}

void Spines::pause() {
    Node::pause();
    skeleton->pause();
}

void Spines::resume() {
    Node::resume();
    skeleton->resume();
}
