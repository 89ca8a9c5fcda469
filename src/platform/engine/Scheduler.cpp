/*
 * Drives actions, updates and timers of the nodes that need ticks. A node enters the scheduler's
 * list through requestTicks, and m_ticking keeps it from entering twice; step drops it again once
 * it has stopped running or has nothing left to do. Callbacks may add or stop work at any moment:
 * new work carries the number of the current step and is passed over until a later one, while
 * stopped work is marked and erased after the loop over it.
 */
#include "platform/engine/Scheduler.h"

#include "platform/engine/Director.h"

#include <algorithm>

namespace {

/// Sixty steps of a float sixtieth must count as a whole second.
constexpr double kTimeTolerance = 1e-5;

/// The stop mark of the action that is being stepped.
const bool* g_steppedActionStopped = nullptr;

uint64_t currentStep() {
    return Director::getInstance()->scheduler().currentStep();
}

} // namespace

// Goes by index because `work` may add nodes and so move the list's storage. The state is read
// afresh for each node, so one paused by an earlier callback in the same step is already skipped.
template <class Work>
void Scheduler::forEachAwake(size_t count, Work work) {
    for (size_t i = 0; i < count; ++i) {
        Node* node = m_nodes[i];
        if (node && node->m_running && !node->m_paused) work(*node);
    }
}

bool Scheduler::isActionInterrupted() {
    return g_steppedActionStopped && *g_steppedActionStopped;
}

void Scheduler::step(float dt) {
    ++m_step;
    // Paused nodes stay in the list. A dropped node has m_ticking cleared, which lets requestTicks
    // add it again.
    std::erase_if(m_nodes, [](Node* node) {
        if (!node) return true;
        node->m_ticking = node->m_running && node->needsTicks();
        return !node->m_ticking;
    });
    const size_t count = m_nodes.size();
    forEachAwake(count, [dt](Node& node) { node.stepActions(dt); });
    forEachAwake(count, [dt](Node& node) {
        if (node.m_wantsUpdate) node.update(dt);
    });
    forEachAwake(count, [dt](Node& node) { node.stepTimers(dt); });
}

// Stopping only marks an action or a timer, since it may be the one that is running; the step sweeps them.

bool Node::needsTicks() const {
    return m_wantsUpdate || !m_actions.empty() || !m_timers.empty();
}

void Node::requestTicks() {
    if (!m_running || m_ticking || !needsTicks()) return;
    m_ticking = true;
    Director::getInstance()->scheduler().add(this);
}

void Node::runAction(ActionPtr action, int tag) {
    if (!action) return;
    action->start(*this);
    // Work added between steps carries the number of the step that has ended, so the very next
    // step runs it.
    m_actions.push_back(
        std::make_unique<RunningAction>(RunningAction{std::move(action), tag, currentStep()}));
    requestTicks();
}

void Node::stopActionByTag(int tag) {
    for (const auto& running : m_actions)
        if (running->tag == tag) running->stopped = true;
}

void Node::stopAllActions() {
    for (const auto& running : m_actions)
        running->stopped = true;
}

bool Node::hasAction(int tag) const {
    return std::ranges::any_of(
        m_actions, [tag](const auto& running) { return running->isLive() && running->tag == tag; });
}

int Node::getNumberOfRunningActions() const {
    return static_cast<int>(
        std::ranges::count_if(m_actions, [](const auto& running) { return running->isLive(); }));
}

void Node::stepActions(float dt) {
    if (m_actions.empty()) return;
    const uint64_t step = currentStep();
    for (size_t i = 0; i < m_actions.size(); ++i) {
        // The reference survives a callback that adds an action: the vector may move its pointers,
        // but not the objects they own.
        RunningAction& running = *m_actions[i];
        if (running.stopped || running.addedInStep == step) continue;
        running.elapsed += dt;
        const double duration = running.action->duration();
        // With a duration of 1, an elapsed time of 0.999995 counts as finished, and the action is
        // then sought to exactly 1.
        running.finished = running.elapsed + kTimeTolerance >= duration;
        g_steppedActionStopped = &running.stopped;
        running.action->seek(*this, running.finished ? duration : running.elapsed);
        g_steppedActionStopped = nullptr;
    }
    std::erase_if(m_actions, [](const auto& running) { return !running->isLive(); });
}

void Node::scheduleUpdate() {
    m_wantsUpdate = true;
    requestTicks();
}

void Node::schedule(const std::string& key, float interval, std::function<void(float)> callback) {
    auto shared = std::make_shared<std::function<void(float)>>(std::move(callback));
    // A live timer with this key takes the new interval and callback but keeps the time it has
    // gathered. One that is stopped is not revived; a new timer is added beside it.
    for (const auto& timer : m_timers) {
        if (timer->stopped || timer->key != key) continue;
        timer->interval = interval;
        timer->callback = std::move(shared);
        return;
    }
    m_timers.push_back(std::make_unique<Timer>(Timer{key, interval, std::move(shared), currentStep()}));
    requestTicks();
}

void Node::unschedule(const std::string& key) {
    for (const auto& timer : m_timers)
        if (timer->key == key) timer->stopped = true;
}

bool Node::isScheduled(const std::string& key) const {
    return std::ranges::any_of(m_timers,
                               [&](const auto& timer) { return !timer->stopped && timer->key == key; });
}

void Node::unscheduleAll() {
    m_wantsUpdate = false;
    for (const auto& timer : m_timers)
        timer->stopped = true;
}

void Node::stepTimers(float dt) {
    if (m_timers.empty()) return;
    const uint64_t step = currentStep();
    for (size_t i = 0; i < m_timers.size(); ++i) {
        Timer& timer = *m_timers[i];
        if (timer.stopped || timer.addedInStep == step) continue;
        // This copy keeps the function alive if the callback reschedules its own key and thereby
        // replaces it.
        const auto callback = timer.callback;
        if (timer.interval <= 0) {
            (*callback)(dt);
            continue;
        }
        timer.elapsed += dt;
        // Catches up after a long step: an interval of 0.1 and a dt of 0.25 give two calls and
        // leave 0.05. Both conditions are read again after each call, since the callback may stop
        // the timer or set its interval to zero, which would otherwise loop forever.
        while (!timer.stopped && timer.interval > 0 && timer.elapsed + kTimeTolerance >= timer.interval) {
            timer.elapsed -= timer.interval;
            (*callback)(timer.interval);
        }
    }
    std::erase_if(m_timers, [](const auto& timer) { return timer->stopped; });
}
