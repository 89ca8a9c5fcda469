#pragma once

#include <memory>
#include <utility>

/// The base of everything that is reference counted. An object that nobody holds is freed at the end
/// of the frame and never sooner, so a node may remove itself inside its own callback.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    /// The set-up step, run by `create` once the object is constructed.
    virtual bool init() { return true; }

    void retain() { ++m_count; }
    void release();

    /// Frees every object that nobody holds. The director calls it at the end of each frame.
    static void collect();

protected:
    Ref();
    virtual ~Ref() = default;

private:
    template <class T>
    friend class Handle;

    int m_count = 0;
    bool m_awaitsCollection = true;
    std::shared_ptr<char> m_life; // made for the first Handle, which watches it
};

/// Constructs an object and runs its set-up; null when that fails.
template <class T, class... Args>
T* create(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    return static_cast<Ref*>(object)->init() ? object : nullptr;
}

/// Points at an object without keeping it, and reads null once the object is freed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : m_object(object) {
        if (!object) return;
        Ref* ref = object;
        if (!ref->m_life) ref->m_life = std::make_shared<char>();
        m_life = ref->m_life;
    }

    T* get() const { return m_life.expired() ? nullptr : m_object; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* m_object = nullptr;
    std::weak_ptr<char> m_life;
};

/// Keeps an object alive, for example a node that is not in the tree.
template <class T>
class Retained {
public:
    Retained() = default;
    Retained(T* object) : m_object(object) {
        if (m_object) m_object->retain();
    }
    Retained(const Retained& other) : Retained(other.m_object) {}
    Retained& operator=(Retained other) {
        std::swap(m_object, other.m_object);
        return *this;
    }
    ~Retained() {
        if (m_object) m_object->release();
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    operator T*() const { return m_object; }

private:
    T* m_object = nullptr;
};
