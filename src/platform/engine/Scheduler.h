#pragma once

#include "platform/engine/Node.h"

struct Node::RunningAction {
    ActionPtr action;
    int tag;
    uint64_t addedInStep;
    double elapsed = 0;
    bool finished = false;
    bool stopped = false;

    bool isLive() const { return !finished && !stopped; }
};

struct Node::Timer {
    std::string key;
    float interval;
    std::shared_ptr<std::function<void(float)>> callback; // shared: it may be replaced while it runs
    uint64_t addedInStep;
    double elapsed = 0;
    bool stopped = false;
};

/// Steps the running nodes that have something to do: first all actions, then all updates, then all timers.
class Scheduler {
public:
    void add(Node* node) { m_nodes.emplace_back(node); }
    void step(float dt);

    /// What is added during a step waits for the next one.
    uint64_t currentStep() const { return m_step; }

    /// Whether the action that is being stepped has been stopped by one of its own callbacks.
    static bool isActionInterrupted();

private:
    /// For the first `count` nodes: those that joined during the step wait for the next one.
    template <class Work>
    void forEachAwake(size_t count, Work work);

    std::vector<Handle<Node>> m_nodes;
    uint64_t m_step = 0;
};
