#pragma once

#include "platform/engine/Layer.h"

#include <memory>

class Input;
class Renderer;
class Scheduler;

/// Lets a platform service take part in every frame, also while the director is paused or in the background.
class FrameHook {
public:
    virtual ~FrameHook() = default;

    /// Before anything else: the moment to deliver results.
    virtual void beginFrame() {}
    /// After everything else: the moment to commit what the frame wrote.
    virtual void endFrame() {}
    /// Waits until the work handed to other threads is done, so that a scripted run can be repeated exactly.
    virtual void settle() {}
};

enum class ResolutionPolicy { FixedHeight, FixedWidth };

/// Runs the scene, frame by frame. Except for `post`, everything here is for the engine thread.
class Director {
public:
    static Director* getInstance();

    /// The screen in design points.
    Size getWinSize() const { return m_winSize; }
    /// The frame in pixels, as it was at launch.
    Size getFrameSize() const { return m_frameSize; }
    void setFrameSize(Size pixels) { m_frameSize = pixels; }
    /// One side of the screen is the design's; the other follows the shape of the frame.
    void setDesignResolution(Size design, ResolutionPolicy policy);

    /// Null until the first scene runs; during a fade it is one of the two scenes.
    Scene* getRunningScene() const { return m_scene; }
    /// The new scene takes over once the code that is running has returned; null is ignored.
    void replaceScene(Scene* scene);
    /// The same through a fade to `color` and back, during which the scenes get no input.
    void fadeToScene(Scene* scene, float seconds, Color color = Color::Black);
    bool isFading() const { return m_fade.has_value(); }
    /// What is drawn above every scene and asked for input first.
    Node* getOverlay() const { return m_overlay; }

    /// Holds all actions and schedules. Input, posted work and frame hooks go on.
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    bool isPaused() const { return m_paused; }
    /// The same for the time in the background, when nothing is drawn either.
    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }
    void setTimeScale(float scale) { m_timeScale = scale; }

    void setKeepScreenOn(bool on) { m_keepScreenOn = on; }
    bool isKeepingScreenOn() const { return m_keepScreenOn; }

    /// Runs `work` on the engine thread at the start of the next frame. Any thread may call this.
    void post(std::function<void()> work);
    /// The same from the engine thread, skipped if `owner` is freed by then.
    void post(Node* owner, std::function<void()> work);

    void addFrameHook(FrameHook* hook);
    void removeFrameHook(FrameHook* hook);

    /// Asks the host for an orderly exit.
    void end() { m_endRequested = true; }
    bool isEndRequested() const { return m_endRequested; }

    // For the host

    /// One frame of `dt` seconds, without drawing.
    void step(float dt);
    void draw(Renderer& renderer);
    /// Waits for all background work; see `FrameHook::settle`.
    void settle();
    /// Frees the scene and the dialogs, drops posted work, and is then as new.
    void reset();
    Input& input() { return *m_input; }
    Scheduler& scheduler() { return *m_scheduler; }

private:
    struct Fade {
        float seconds;
        Color color;
        float elapsed = 0;
    };
    struct Mailbox;

    Director();
    void runPostedWork();
    void forEachHook(void (FrameHook::*call)());
    void advanceFade(float dt);
    void switchSceneIfDue();
    void leaveScene();

    Size m_winSize{640, 1136};
    Size m_frameSize{640, 1136};
    Retained<Scene> m_scene;
    Retained<Scene> m_nextScene;
    Retained<Node> m_overlay;
    std::optional<Fade> m_fade;
    std::vector<FrameHook*> m_hooks;
    std::unique_ptr<Mailbox> m_mailbox;
    std::unique_ptr<Input> m_input;
    std::unique_ptr<Scheduler> m_scheduler;
    float m_timeScale = 1;
    bool m_paused = false;
    bool m_animating = true;
    bool m_keepScreenOn = false;
    bool m_endRequested = false;
};

/// The screen in design points.
inline Size winSize() {
    return Director::getInstance()->getWinSize();
}
