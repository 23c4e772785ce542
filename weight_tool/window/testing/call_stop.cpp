/*
 * Attaches to a running 32-bit program as its debugger and holds it at the entry of a chosen
 * kernel32 function. RunTo puts a breakpoint on the export, handles debug events as they come, and
 * at a hit restores the code and shows the call to the caller's test. An unwanted call is stepped
 * past and the breakpoint set again; a wanted one stays held, its event unanswered, until a later
 * RunTo, Kill or the destructor releases it. The methods share the saved byte, the armed address
 * and the held event. Windows delivers debug events only to the thread that attached, so one
 * thread has to make these calls.
 */
#include "call_stop.h"

#include <cstdint>
#include <cstring>

#include "wide_text.h"

namespace paxtrim::window_test {
namespace {

// The EFLAGS bit that makes the processor raise a single-step exception after one instruction.
constexpr DWORD kTrapFlag = 0x100;
// The int 3 instruction is one byte long, so one saved byte is enough to undo it.
constexpr BYTE kBreakpoint = 0xCC;

void* At(DWORD address) { return reinterpret_cast<void*>(static_cast<std::uintptr_t>(address)); }

// The system DLLs lie at the same address in every process of a session: an export's address
// here is its address in the program too, as the same code there shows.
DWORD ExportAddress(const char* function) {
  return static_cast<DWORD>(
      reinterpret_cast<std::uintptr_t>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), function)));
}

// Asked before a breakpoint is written, since an address found in this process could otherwise
// fall on other code there. Memory that cannot be read counts as different.
bool SameCodeThere(HANDLE process, DWORD address) {
  BYTE there[16] = {};
  return ReadProcessMemory(process, At(address), there, sizeof there, nullptr) &&
         std::memcmp(there, At(address), sizeof there) == 0;
}

// The files some events hand the debugger.
void CloseEventFiles(const DEBUG_EVENT& event) {
  // The event's process and thread handles are left alone: the system closes those itself.
  if (event.dwDebugEventCode == CREATE_PROCESS_DEBUG_EVENT && event.u.CreateProcessInfo.hFile)
    CloseHandle(event.u.CreateProcessInfo.hFile);
  if (event.dwDebugEventCode == LOAD_DLL_DEBUG_EVENT && event.u.LoadDll.hFile) CloseHandle(event.u.LoadDll.hFile);
}

bool Continue(const DEBUG_EVENT& event, DWORD status) {
  return ContinueDebugEvent(event.dwProcessId, event.dwThreadId, status) != 0;
}

class ThreadContext {
 public:
  explicit ThreadContext(DWORD threadId)
      : thread_(OpenThread(THREAD_GET_CONTEXT | THREAD_SET_CONTEXT, FALSE, threadId)) {
    // The control registers include Eip, Esp and EFlags, which are the ones RunTo works with.
    context_.ContextFlags = CONTEXT_CONTROL;
    valid_ = thread_ && GetThreadContext(thread_, &context_);
  }
  ~ThreadContext() {
    if (thread_) CloseHandle(thread_);
  }
  ThreadContext(const ThreadContext&) = delete;
  ThreadContext& operator=(const ThreadContext&) = delete;

  bool Valid() const { return valid_; }
  CONTEXT& Get() { return context_; }
  bool Set() { return SetThreadContext(thread_, &context_) != 0; }

 private:
  HANDLE thread_;
  CONTEXT context_ = {};
  bool valid_ = false;
};

}  // namespace

// At the entry the stack pointer is at the return address and the arguments follow in slots of 4
// bytes: argument 0 at stack_ + 4, argument 2 at stack_ + 12. A failed read gives 0.
DWORD EnteredCall::Argument(int n) const {
  DWORD value = 0;
  ReadProcessMemory(process_, At(stack_ + 4 + 4 * static_cast<DWORD>(n)), &value, sizeof value, nullptr);
  return value;
}

std::string EnteredCall::WideText(int n) const {
  std::wstring text;
  wchar_t c = 0;
  // Read one character at a time, so that no read goes past the terminator into memory that may
  // not be there. A null pointer gives an empty text, and a text without an end stops at 32768
  // characters.
  for (DWORD at = Argument(n); at && text.size() < 32768; at += sizeof c) {
    if (!ReadProcessMemory(process_, At(at), &c, sizeof c, nullptr) || c == 0) break;
    text += c;
  }
  return Utf8FromWide(text);
}

CallStop::CallStop(HANDLE process, DWORD processId) : process_(process), processId_(processId) {
  attached_ = DebugActiveProcess(processId) != 0;
  // Otherwise the system would end the program together with the debugging thread.
  if (attached_) DebugSetProcessKillOnExit(FALSE);
}

CallStop::~CallStop() {
  if (!attached_) return;
  // The code is restored before the program runs on undebugged, where a breakpoint left behind
  // would be an exception nobody expects.
  if (armed_) Disarm(armed_);
  if (held_) Release();
  DebugActiveProcessStop(processId_);
}

bool CallStop::Arm(DWORD address) {
  DWORD protection = 0;
  if (!ReadProcessMemory(process_, At(address), &armedByte_, 1, nullptr) ||
      !VirtualProtectEx(process_, At(address), 1, PAGE_EXECUTE_READWRITE, &protection))
    return false;
  // Code pages are normally not writable, so the protection is opened for this one write and then
  // put back.
  const bool written = WriteProcessMemory(process_, At(address), &kBreakpoint, 1, nullptr) != 0;
  VirtualProtectEx(process_, At(address), 1, protection, &protection);
  FlushInstructionCache(process_, At(address), 1);
  if (written) armed_ = address;
  return written;
}

void CallStop::Disarm(DWORD address) {
  DWORD protection = 0;
  VirtualProtectEx(process_, At(address), 1, PAGE_EXECUTE_READWRITE, &protection);
  WriteProcessMemory(process_, At(address), &armedByte_, 1, nullptr);
  VirtualProtectEx(process_, At(address), 1, protection, &protection);
  FlushInstructionCache(process_, At(address), 1);
  armed_ = 0;
}

void CallStop::Release() {
  held_ = false;
  Continue(heldEvent_, DBG_CONTINUE);
}

bool CallStop::RunTo(const char* function, int count, const std::function<bool(const EnteredCall&)>& wanted,
                     DWORD timeoutMs) {
  const DWORD address = ExportAddress(function);
  failure_ = !attached_                          ? "no program to debug"
             : !address                          ? std::string("no export ") + function
             : !SameCodeThere(process_, address) ? std::string(function) + " lies elsewhere in the program"
             : !Arm(address)                     ? std::string("no breakpoint on ") + function
                                                 : "";
  if (!failure_.empty()) return false;
  // Let go only once the new breakpoint stands, so that no call slips through in between.
  if (held_) Release();
  DWORD stepping = 0;  // the thread stepping past the disarmed entry, to arm it again
  const DWORD start = GetTickCount();
  for (;;) {
    // The unsigned difference stays right when the tick count wraps. Each wait gets what is left:
    // with 1200 of 5000 ms gone, 3800.
    const DWORD waited = GetTickCount() - start;
    DEBUG_EVENT event = {};
    if (waited >= timeoutMs || !WaitForDebugEvent(&event, timeoutMs - waited)) break;
    CloseEventFiles(event);
    if (event.dwDebugEventCode == EXIT_PROCESS_DEBUG_EVENT) {
      Continue(event, DBG_CONTINUE);
      // Cleared so that the destructor does not touch a process that has ended.
      attached_ = false;
      armed_ = 0;
      failure_ = "the program ended";
      return false;
    }
    if (event.dwDebugEventCode != EXCEPTION_DEBUG_EVENT) {
      Continue(event, DBG_CONTINUE);
      continue;
    }
    const EXCEPTION_RECORD& record = event.u.Exception.ExceptionRecord;
    const auto hit = static_cast<DWORD>(reinterpret_cast<std::uintptr_t>(record.ExceptionAddress));
    // The entry's own instruction has now run, so the trap flag comes off and the breakpoint goes
    // back before the thread continues.
    if (record.ExceptionCode == EXCEPTION_SINGLE_STEP && event.dwThreadId == stepping) {
      ThreadContext thread(event.dwThreadId);
      if (thread.Valid()) {
        thread.Get().EFlags &= ~kTrapFlag;
        thread.Set();
      }
      stepping = 0;
      Arm(address);
      Continue(event, DBG_CONTINUE);
      continue;
    }
    // The address of the breakpoint, or of the instruction after it, as the system reports it.
    const bool ours =
        record.ExceptionCode == EXCEPTION_BREAKPOINT && (hit == address || hit == address + 1) && armed_ == address;
    if (!ours) {
      // The debugger's own break-in, or the program's own exceptions, which it handles itself.
      Continue(event, record.ExceptionCode == EXCEPTION_BREAKPOINT ? DBG_CONTINUE : DBG_EXCEPTION_NOT_HANDLED);
      continue;
    }
    ThreadContext thread(event.dwThreadId);
    if (!thread.Valid()) {
      failure_ = "no context of the thread at the call";
      break;
    }
    // The breakpoint has already run as an instruction: with the entry at 0x1000 the thread stands
    // at 0x1001. Set back, it runs the restored instruction from its start.
    thread.Get().Eip = address;
    Disarm(address);
    // The test comes first, so that only wanted calls count down. With a count of 2, the first
    // wanted call leaves 1 and is stepped past; the second is held.
    if (wanted(EnteredCall(process_, thread.Get().Esp)) && --count == 0) {
      thread.Set();
      held_ = true;
      // Kept because Release has to continue exactly this event; until then the program stands
      // still.
      heldEvent_ = event;
      return true;
    }
    // Past this call: one step over the entry's own instruction, then the breakpoint again.
    thread.Get().EFlags |= kTrapFlag;
    thread.Set();
    stepping = event.dwThreadId;
    Continue(event, DBG_CONTINUE);
  }
  if (failure_.empty())
    failure_ = std::string("no call of ") + function + " within " + std::to_string(timeoutMs) + " ms";
  if (armed_) Disarm(armed_);
  return false;
}

void CallStop::Kill() {
  TerminateProcess(process_, 1);
  // Gone before the held call is let go, which it then never makes.
  WaitForSingleObject(process_, 10000);
  if (held_) Release();
  // The debugger sees the end too, so that the process can go.
  for (DEBUG_EVENT event = {}; attached_ && WaitForDebugEvent(&event, 5000);) {
    CloseEventFiles(event);
    Continue(event, DBG_CONTINUE);
    // Ends the loop, and leaves the destructor nothing to detach from.
    if (event.dwDebugEventCode == EXIT_PROCESS_DEBUG_EVENT) attached_ = false;
  }
  WaitForSingleObject(process_, 10000);
  armed_ = 0;
}

}  // namespace paxtrim::window_test
