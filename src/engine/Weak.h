// A reference to an object or component that reads as empty once its target has been removed.
#pragma once
#include <memory>

namespace letrario {

// Objects and components own a Lifetime; Weak<T> watches it. A target whose removal was
// requested during a frame still answers until the removal is applied between frames.
class Lifetime {
public:
    Lifetime() : token_(std::make_shared<char>(0)) {}
    Lifetime(const Lifetime&) : Lifetime() {}
    Lifetime& operator=(const Lifetime&) { return *this; }
    std::weak_ptr<char> watch() const { return token_; }

private:
    std::shared_ptr<char> token_;
};

template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* target) : target_(target) {  // NOLINT: implicit on purpose, like a pointer
        if (target) watch_ = target->lifetime();
    }
    T* get() const { return watch_.expired() ? nullptr : target_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* target_ = nullptr;
    std::weak_ptr<char> watch_;
};

}  // namespace letrario
