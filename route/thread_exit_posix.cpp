#include <utility>
#include <vector>

#include "route/per_thread.h"

namespace route::detail {
namespace {

// Destroys what the thread asked for, last first, as the thread's thread_local objects go.
struct ThreadExit {
  std::vector<std::pair<void (*)(void*), void*>> objects;
  ~ThreadExit() {
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) it->first(it->second);
  }
};

}  // namespace

void AtThreadExit(void (*destroy)(void*), void* object) {
  thread_local ThreadExit exit;
  exit.objects.emplace_back(destroy, object);
}

}  // namespace route::detail
