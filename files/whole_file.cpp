#include "files/whole_file.h"

#include <utility>

#include "files/commit_hook.h"
#include "files/reasons.h"

namespace files {
namespace {

std::function<int(testing::CommitStep)>& CommitHook() {
  static std::function<int(testing::CommitStep)> hook;
  return hook;
}

bool& UnnamedAllowed() {
  static bool allowed = true;
  return allowed;
}

}  // namespace

namespace detail {

int Injected(testing::CommitStep step) { return CommitHook() ? CommitHook()(step) : 0; }

bool UnnamedTemporaries() { return UnnamedAllowed(); }

}  // namespace detail

std::string_view NameOf(std::string_view path) { return path.substr(detail::NameStart(path)); }

std::string NotSaved(std::string_view path, std::string_view reason) {
  const std::string_view name = NameOf(path);
  const bool sentence = reason.ends_with('.') || reason.ends_with('!') || reason.ends_with('?');
  return "Файл " + reasons::Quoted(name) + " не сохранён: " + std::string(reason) +
         (sentence ? "" : ".");
}

namespace testing {

void SetCommitHook(std::function<int(CommitStep)> hook) { CommitHook() = std::move(hook); }

void SetUnnamedTemporaries(bool allowed) { UnnamedAllowed() = allowed; }

}  // namespace testing
}  // namespace files
