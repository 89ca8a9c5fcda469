/*
 * Advances the game by one frame in step and paints the result in draw. A scene change is only
 * noted when it is asked for; switchSceneIfDue carries it out between the stages of a step, so no
 * scene is left while its own actions are running. Work from other threads enters through the
 * locked mailbox and runs after the hooks have delivered their results.
 */
#include "platform/engine/Director.h"

#include "platform/engine/Files.h"
#include "platform/engine/HttpClient.h"
#include "platform/engine/Input.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Settings.h"

#include <algorithm>
#include <mutex>

struct Director::Mailbox {
    std::vector<std::function<void()>> take() {
        const std::lock_guard guard(lock);
        // The list is swapped out under the lock and run without it, so work may post again; that
        // lands in the next frame.
        return std::exchange(work, {});
    }

    std::mutex lock;
    std::vector<std::function<void()>> work;
};

Director* Director::getInstance() {
    static auto* instance = new Director;
    return instance;
}

Director::Director()
    : m_overlay(create<Node>()), m_mailbox(std::make_unique<Mailbox>()), m_input(std::make_unique<Input>()),
      m_scheduler(std::make_unique<Scheduler>()) {
    m_overlay->onEnter();
}

void Director::setDesignResolution(Size design, ResolutionPolicy policy) {
    // Needs the frame size first. For 1080 x 1920 and a design of 640 x 1136, FixedWidth gives 640
    // x 1138 and FixedHeight 639 x 1136; on a wide frame the latter stops at 640.
    const float shape = m_frameSize.height / m_frameSize.width;
    m_winSize = policy == ResolutionPolicy::FixedWidth
                    ? Size{design.width, std::round(design.width * shape)}
                    : Size{std::min(design.width, std::round(design.height / shape)), design.height};
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    m_nextScene = scene;
    m_fade.reset();
}

void Director::fadeToScene(Scene* scene, float seconds, Color color) {
    replaceScene(scene);
    // Set after replaceScene, which clears any fade in progress.
    if (scene && seconds > 0) m_fade = Fade{seconds, color};
}

void Director::post(std::function<void()> work) {
    const std::lock_guard guard(m_mailbox->lock);
    m_mailbox->work.push_back(std::move(work));
}

void Director::post(Node* owner, std::function<void()> work) {
    post([owner = Handle<Node>(owner), work = std::move(work)] {
        if (owner) work();
    });
}

void Director::addFrameHook(FrameHook* hook) {
    m_hooks.push_back(hook);
}

void Director::removeFrameHook(FrameHook* hook) {
    std::erase(m_hooks, hook);
}

void Director::forEachHook(void (FrameHook::*call)()) {
    // Hooks may add or remove hooks while they run: the copy keeps the loop valid, and the count
    // skips one removed meanwhile.
    for (FrameHook* hook : std::vector(m_hooks))
        if (std::ranges::count(m_hooks, hook) > 0) (hook->*call)();
}

void Director::runPostedWork() {
    for (const auto& work : m_mailbox->take())
        work();
}

void Director::step(float dt) {
    switchSceneIfDue();
    forEachHook(&FrameHook::beginFrame);
    runPostedWork();
    switchSceneIfDue();
    // Only the scheduler is held or scaled; a fade goes on in unscaled time.
    if (m_animating && !m_paused) m_scheduler->step(dt * m_timeScale);
    advanceFade(dt);
    switchSceneIfDue();
    Ref::collect();
    forEachHook(&FrameHook::endFrame);
    Settings::getInstance()->flush();
}

void Director::advanceFade(float dt) {
    if (!m_fade) return;
    m_fade->elapsed += dt;
    if (m_fade->elapsed >= m_fade->seconds) m_fade.reset();
}

void Director::switchSceneIfDue() {
    // A fade of 1 s switches once 0.5 s have passed, when its colour covers the most.
    if (!m_nextScene || (m_fade && m_fade->elapsed < m_fade->seconds / 2)) return;
    // The request is cleared before onEnter, so a scene may ask for its successor while entering.
    const Retained<Scene> next = std::exchange(m_nextScene, nullptr);
    leaveScene();
    m_scene = next;
    next->onEnter();
}

void Director::leaveScene() {
    m_input->cancelTouches();
    if (m_scene) m_scene->onExit();
    m_scene = nullptr;
}

void Director::draw(Renderer& renderer) {
    renderer.begin(m_winSize);
    if (m_scene) m_scene->visit(renderer, {}, Color::White);
    if (m_fade) {
        // Cover rises from 0 to 1 and falls again: a quarter of the way through it is 0.5, an
        // alpha of 127.
        const float cover = 1 - std::abs(2 * m_fade->elapsed / m_fade->seconds - 1);
        renderer.fillRect({{}, m_winSize}, {}, m_fade->color.withAlpha(static_cast<int>(255 * cover)));
    }
    m_overlay->visit(renderer, {}, Color::White);
}

void Director::settle() {
    HttpClient::waitForAll();
    files::finishBackgroundWrites();
    forEachHook(&FrameHook::settle);
}

void Director::reset() {
    HttpClient::waitForAll();
    leaveScene();
    m_nextScene = nullptr;
    m_fade.reset();
    m_overlay->removeAllChildren();
    Ref::collect();
    m_mailbox->take();
    // Dropping the posted work can release more objects, hence the second collection.
    Ref::collect();
    files::finishBackgroundWrites();
    m_timeScale = 1;
    m_paused = m_endRequested = false;
    m_animating = true;
}
