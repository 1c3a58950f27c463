#pragma once

#include <utility>

namespace route {

namespace detail {
// Calls `destroy(object)` when the calling thread ends. Each system has its own file
// (thread_exit_posix.cpp, thread_exit_windows.cpp): MinGW-w64's runtime frees a thread's
// thread_local storage before the destructors of its thread_local objects run, which then crash,
// so Windows uses a thread-specific key of its own.
void AtThreadExit(void (*destroy)(void*), void* object);
}  // namespace detail

// This thread's own T, made on first use and destroyed when the thread ends: what a
// `thread_local T` is, on every system.
template <class T>
T& PerThread() {
  thread_local T* object = nullptr;  // nothing to destroy here
  if (object == nullptr) {
    object = new T();
    detail::AtThreadExit([](void* p) { delete static_cast<T*>(p); }, object);
  }
  return *object;
}

}  // namespace route
