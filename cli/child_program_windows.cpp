#include <windows.h>

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "cli/child_program.h"
#include "files/wide_path.h"

namespace cli {
namespace {

// Closes a handle when it goes, unless it was closed by hand.
class Handle {
 public:
  Handle() = default;
  explicit Handle(HANDLE handle) : handle_(handle) {}
  ~Handle() { Close(); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  HANDLE get() const { return handle_; }
  HANDLE* out() { return &handle_; }
  void Close() {
    if (handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    handle_ = nullptr;
  }

 private:
  HANDLE handle_ = nullptr;
};

std::runtime_error SystemError(DWORD code) {
  wchar_t* text = nullptr;
  FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::string reason = text ? files::Utf8(text) : "error " + std::to_string(code);
  if (text) LocalFree(text);
  while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' ||
                             reason.back() == '.' || reason.back() == ' ')) {
    reason.pop_back();
  }
  return std::runtime_error(reason);
}

// The folder of the running program, with its backslash.
std::wstring OwnFolder() {
  std::wstring path(32768, L'\0');
  const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
  if (length == 0 || length >= path.size()) throw SystemError(GetLastError());
  path.resize(length);
  return path.substr(0, path.find_last_of(L"\\/") + 1);
}

// One argument as the C runtime of the program started splits its command line back.
void AppendQuoted(std::wstring& line, const std::wstring& argument) {
  line += L'"';
  std::size_t backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    // Backslashes before a quote are doubled, and the quote escaped; elsewhere they are as is.
    line.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    line += c;
  }
  line.append(2 * backslashes, L'\\');
  line += L'"';
}

}  // namespace

ChildOutcome RunBeside(const std::string& name, const std::vector<std::string>& arguments,
                       const std::string& input) {
  const std::wstring program = OwnFolder() + files::Wide(name) + L".exe";
  const DWORD attributes = GetFileAttributesW(program.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) return {};

  SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  Handle input_read, input_write, output_read, output_write, errors_read, errors_write;
  if (!CreatePipe(input_read.out(), input_write.out(), &inherited, 0) ||
      !CreatePipe(output_read.out(), output_write.out(), &inherited, 0) ||
      !CreatePipe(errors_read.out(), errors_write.out(), &inherited, 0) ||
      !SetHandleInformation(input_write.get(), HANDLE_FLAG_INHERIT, 0) ||
      !SetHandleInformation(output_read.get(), HANDLE_FLAG_INHERIT, 0) ||
      !SetHandleInformation(errors_read.get(), HANDLE_FLAG_INHERIT, 0)) {
    throw SystemError(GetLastError());
  }
  std::wstring command_line;
  AppendQuoted(command_line, program);
  for (const std::string& argument : arguments) {
    command_line += L' ';
    AppendQuoted(command_line, files::Wide(argument));
  }
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = input_read.get();
  startup.hStdOutput = output_write.get();
  startup.hStdError = errors_write.get();
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(program.c_str(), command_line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                      nullptr, &startup, &process)) {
    throw SystemError(GetLastError());
  }
  const Handle process_handle(process.hProcess);
  const Handle thread_handle(process.hThread);
  input_read.Close();
  output_write.Close();
  errors_write.Close();

  // The input goes in from a thread of its own, so that neither side waits on a full pipe.
  std::thread feeder([&input, &input_write] {
    const char* data = input.data();
    std::size_t left = input.size();
    DWORD written = 0;
    while (left > 0 &&
           WriteFile(input_write.get(), data,
                     static_cast<DWORD>(std::min<std::size_t>(left, 1 << 20)), &written, nullptr)) {
      data += written;
      left -= written;
    }
    input_write.Close();
  });
  ChildOutcome outcome{true, -1, {}, {}};
  // Its standard error read from a thread of its own too, the first 4 KiB kept.
  std::thread error_reader([&outcome, &errors_read] {
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(errors_read.get(), buffer, sizeof buffer, &got, nullptr) && got > 0) {
      outcome.errors.append(buffer, std::min<std::size_t>(got, 4096 - outcome.errors.size()));
    }
  });
  char buffer[1 << 16];
  DWORD got = 0;
  while (ReadFile(output_read.get(), buffer, sizeof buffer, &got, nullptr) && got > 0) {
    outcome.output.append(buffer, got);
  }
  feeder.join();
  error_reader.join();
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 0;
  if (GetExitCodeProcess(process.hProcess, &code)) outcome.status = static_cast<int>(code);
  return outcome;
}

}  // namespace cli
