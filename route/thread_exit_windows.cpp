#include <pthread.h>

#include <utility>
#include <vector>

#include "route/per_thread.h"

namespace route::detail {
namespace {

using Objects = std::vector<std::pair<void (*)(void*), void*>>;

void DestroyAll(void* list) {
  Objects* objects = static_cast<Objects*>(list);
  for (auto it = objects->rbegin(); it != objects->rend(); ++it) it->first(it->second);
  delete objects;
}

pthread_key_t Key() {
  static const pthread_key_t key = [] {
    pthread_key_t made;
    pthread_key_create(&made, DestroyAll);
    return made;
  }();
  return key;
}

}  // namespace

void AtThreadExit(void (*destroy)(void*), void* object) {
  Objects* objects = static_cast<Objects*>(pthread_getspecific(Key()));
  if (objects == nullptr) {
    objects = new Objects;
    pthread_setspecific(Key(), objects);
  }
  objects->emplace_back(destroy, object);
}

}  // namespace route::detail
