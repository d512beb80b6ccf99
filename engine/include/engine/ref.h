// Intrusive reference counting and the autorelease pool behind the
// two-phase create: `create()` allocates, runs `init()`, and hands back an
// auto-released object that the caller retains by adding it somewhere.
#pragma once

#include <cstddef>
#include <new>
#include <utility>
#include <vector>

namespace engine {

class Ref {
 public:
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  virtual ~Ref();

  void retain() { ++refCount_; }
  void release();  // deletes the object when the count reaches 0
  Ref* autorelease();
  unsigned getReferenceCount() const { return refCount_; }

 protected:
  Ref() = default;

 private:
  unsigned refCount_ = 1;
};

// Objects auto-released during a frame are released once when the pool is
// drained at the end of that frame.
class AutoreleasePool {
 public:
  static AutoreleasePool& instance();
  void add(Ref* r) { objects_.push_back(r); }
  void drain();
  bool contains(const Ref* r) const;
  size_t size() const { return objects_.size(); }

 private:
  std::vector<Ref*> objects_;
};

// Owning smart pointer over intrusive counts.
template <class T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(T* p) : p_(p) {
    if (p_) p_->retain();
  }  // NOLINT: implicit by design
  RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
  RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  ~RefPtr() {
    if (p_) p_->release();
  }
  RefPtr& operator=(RefPtr o) noexcept {
    std::swap(p_, o.p_);
    return *this;
  }
  T* get() const { return p_; }
  T* operator->() const { return p_; }
  T& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }
  bool operator==(const T* o) const { return p_ == o; }

 private:
  T* p_ = nullptr;
};

// The two-phase create with a named init: new, (p->*initFn)(args...),
// autorelease, or delete and null.
template <class T, class Base, class... Params, class... Args>
T* createWith(bool (Base::*initFn)(Params...), Args&&... args) {
  T* p = new (std::nothrow) T();
  if (p && (p->*initFn)(std::forward<Args>(args)...)) {
    p->autorelease();
    return p;
  }
  delete p;
  return nullptr;
}

// The two-phase create: new, init(), autorelease, or delete and null.
template <class T, class... Args>
T* createWithInit(Args&&... args) {
  T* p = new (std::nothrow) T();
  if (p && p->init(std::forward<Args>(args)...)) {
    p->autorelease();
    return p;
  }
  delete p;
  return nullptr;
}

}  // namespace engine

// `static T* create()` for a class with `bool init()`.
#define ENGINE_CREATE_FUNC(T)             \
  static T* create() {                    \
    return ::engine::createWithInit<T>(); \
  }
