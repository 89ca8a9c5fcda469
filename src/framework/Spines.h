#pragma once

#include "framework/Delegates.h"
#include "platform/skeleton/SkeletonAnimation.h"

/// What follows the first animation of a chain.
enum class ChainMode { OnceThenRemove = 1, Loop = 2 };

/// An animated figure or effect. Figures.h has the usual ones in one call.
class Spines : public Node {
public:
    /// `scale` is the skeleton's; the node's own stays 1.
    Spines(const std::string& jsonFile, const std::string& atlasFile, float scale);
    static Spines* createWithFile(const std::string& name, float scale = 1);
    static Spines* createWithFile(const std::string& jsonFile, const std::string& atlasFile, float scale);

    /// With `onlyIfChanged`, the current animation is not begun again. An animation that has ended stays
    /// the current one only while there is a delegate.
    void startAnimation(const std::string& name, bool loop, bool onlyIfChanged = false);
    /// Plays once, then the node removes itself.
    void startAnimationWithRemove(const std::string& name);
    void startAnimationContinue(const std::string& first, const std::string& next, ChainMode mode);
    void setSkin(const std::string& skinName) { skeleton->setSkin(skinName); }

    /// Runs at the end of every animation, and of every round of a loop.
    virtual void complete();
    void pause() override;
    void resume() override;

    /// Hears the end of every animation that does not loop; in a chain always under the first one's name.
    SpinesDelegate* delegate = nullptr;
    SkeletonAnimation* const skeleton;

private:
    std::string currentName;
    std::string nextName;
    std::optional<ChainMode> chain;
    bool looping = false;
    bool removeOnEnd = false;
    int starts = 0;
};
