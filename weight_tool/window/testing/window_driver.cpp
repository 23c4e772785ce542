/*
 * Drives a separately running program as a user would and reads back what it shows. A Session
 * starts the process, finds its main window by process and class, and keeps both handles; the free
 * functions work on window handles and screen points and inject mouse and keyboard input through
 * the system's own queue. The program reacts in its own time, so tests act, wait with WaitFor or
 * Settle, and only then read texts, positions or screen pixels. Further helpers read the program's
 * pictures and imports from its file, and prepare the folders and files that tests use.
 */
#include "window_driver.h"

#include <psapi.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <optional>
#include <stdexcept>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO_FILE_NAME_CHECKS
#include <stb_image_write.h>

#include "png_picture.h"
#include "resource_ids.h"
#include "wide_text.h"

namespace paxtrim::window_test {
namespace {

// Rectangles, input and screen pixels as the program has them: to a test unaware of the display's
// scale, the system would give every window's rectangle scaled to 96 dpi. The call is Windows 10's,
// looked up as the program looks up its own.
const bool dpiAware = [] {
  // Null on a system without the call, which then leaves dpiAware false and this process as it
  // was.
  const auto setAwareness = reinterpret_cast<BOOL(WINAPI*)(DPI_AWARENESS_CONTEXT)>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), "SetProcessDpiAwarenessContext")));
  return setAwareness && setAwareness(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
}();

// The result keeps its trailing backslash, so callers append a name directly: "C:\t\a.exe" gives
// "C:\t\".
std::string ProgramFolder() {
  char path[MAX_PATH * 4];
  std::string self(path, GetModuleFileNameA(nullptr, path, sizeof path));
  return self.substr(0, self.find_last_of('\\') + 1);
}

// Carries the search into the enumeration and its result out: hwnd stays null unless a window
// matches both other fields.
struct Found {
  DWORD processId;
  const char* className;
  HWND hwnd;
};

// Matching the process as well as the class keeps a second running copy's windows out. Returning
// FALSE ends the enumeration at the first match.
BOOL CALLBACK FindTopLevel(HWND hwnd, LPARAM param) {
  auto* found = reinterpret_cast<Found*>(param);
  DWORD processId = 0;
  GetWindowThreadProcessId(hwnd, &processId);
  if (processId == found->processId && IsWindowVisible(hwnd) && ClassName(hwnd) == found->className) {
    found->hwnd = hwnd;
    return FALSE;
  }
  return TRUE;
}

// Null when no visible window matches, which callers poll for. The result of EnumWindows is no
// guide here, since it also reports failure when the callback stops it early.
HWND TopLevel(DWORD processId, const char* className) {
  Found found = {processId, className, nullptr};
  EnumWindows(FindTopLevel, reinterpret_cast<LPARAM>(&found));
  return found.hwnd;
}

// SendInput returns how many events it inserted. Throwing on anything but one stops the test here,
// instead of at a later wait for an effect that cannot come.
void Send(INPUT input) {
  if (SendInput(1, &input, sizeof input) != 1) throw std::runtime_error("SendInput failed");
}

void Key(WORD vk, bool down) {
  INPUT input = {};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = vk;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(vk, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
  // These keys share their scan codes with the numeric keypad; the extended flag marks them as the
  // separate keys.
  if (vk == VK_LEFT || vk == VK_RIGHT || vk == VK_UP || vk == VK_DOWN || vk == VK_HOME || vk == VK_END) {
    input.ki.dwFlags |= KEYEVENTF_EXTENDEDKEY;
  }
  Send(input);
  Sleep(10);
}

}  // namespace

// PeekMessage also delivers what other threads have sent to this thread's windows, so a program
// waiting for such an answer gets on. Returns once the queue is empty.
void PumpMessages() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
}

// Keeps answering messages while it waits: the program's activation changes send some to the
// windows of this thread, and would wait for the answer.
bool WaitFor(const std::function<bool()>& condition, int timeoutMs) {
  // The unsigned difference below stays right even when the tick count wraps past zero between the
  // two readings.
  const DWORD start = GetTickCount();
  for (;;) {
    PumpMessages();
    // Tested before the time is looked at, so the condition gets at least one try, even with a
    // timeout of 0.
    if (condition()) return true;
    if (GetTickCount() - start > static_cast<DWORD>(timeoutMs)) return false;
    // Wakes for a message at once, and otherwise after 20 ms, so a condition that no message
    // announces is still polled.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
  }
}

// Sent rather than read from the system's copy, so that it waits until the program's
// running handler has written all its labels.
std::string WindowText(HWND hwnd) {
  char text[1024] = "";
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutA(hwnd, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_NORMAL, 5000, &length)) {
    // Reached when the program does not answer within 5 seconds. For another process's window this
    // call reads the system's copy of the caption and sends nothing, so it cannot hang.
    length = static_cast<DWORD_PTR>(GetWindowTextA(hwnd, text, sizeof text));
  }
  return std::string(text, length);
}

std::string ClassName(HWND hwnd) {
  char name[256] = "";
  return std::string(name, GetClassNameA(hwnd, name, sizeof name));
}

// Measured from the client area of the top-level window, not of the direct parent: with that
// area's corner at screen (103, 122), a control at screen (113, 152) gives (10, 30).
POINT PositionInClient(HWND hwnd) {
  RECT rect;
  GetWindowRect(hwnd, &rect);
  POINT at = {rect.left, rect.top};
  ScreenToClient(GetAncestor(hwnd, GA_ROOT), &at);
  return at;
}

// Returns with the main window visible and settled, or throws. An empty `program` means
// paxtrim.exe beside the test; the path is quoted because it may hold spaces.
Session::Session(const std::string& directory, int showCommand, const std::string& program) {
  const std::string command = "\"" + (program.empty() ? ProgramPath() : program) + "\"";
  // CreateProcessW may write into its command line, so it needs a buffer of its own that can be
  // changed.
  std::wstring commandLine = WideFromUtf8(command);
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = static_cast<WORD>(showCommand);
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, WideFromUtf8(directory).c_str(),
                      &startup, &process_)) {
    throw std::runtime_error("cannot start " + command);
  }
  WaitForInputIdle(process_.hProcess, 10000);
  // An idle program need not have shown its window yet, so the window itself is polled for; the
  // condition stores the handle as it finds it.
  WaitFor([this] { return (window_ = TopLevel(process_.dwProcessId, "TMainForm")) != nullptr; }, 10000);
  if (!window_) throw std::runtime_error("paxtrim.exe opened no window");
  // Other show commands need not bring the window to the front. A message box at the start takes
  // the foreground from the main window, so it ends the wait as well.
  if (showCommand == SW_SHOWNORMAL) {
    WaitFor([this] { return GetForegroundWindow() == window_ || MessageBox(); });
  }
  Settle();
}

// TerminateProcess only begins the end; the wait lets a caller look at the files with the program
// gone. The handles stay open, so Running still answers, and the destructor closes them.
void Session::Kill() const {
  TerminateProcess(process_.hProcess, 1);
  WaitForSingleObject(process_.hProcess, 10000);
}

Session::~Session() {
  if (Running()) {
    TerminateProcess(process_.hProcess, 1);
    WaitForSingleObject(process_.hProcess, 5000);
  }
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
}

std::vector<std::string> Session::Modules() const {
  HMODULE modules[256];
  DWORD bytes = 0;
  if (!EnumProcessModules(process_.hProcess, modules, sizeof modules, &bytes)) return {};
  std::vector<std::string> paths;
  // `bytes` is the room that all modules need, which can exceed the array: it is the second test
  // that keeps the index within the 256 entries.
  for (DWORD i = 0; i < bytes / sizeof(HMODULE) && i < 256; ++i) {
    char path[MAX_PATH * 4];
    const DWORD length = GetModuleFileNameExA(process_.hProcess, modules[i], path, sizeof path);
    if (length) paths.emplace_back(path, length);
  }
  return paths;
}

// Throws for an unknown id, so that no message goes to a null window and passes for an answer of
// 0.
HWND Session::Control(int id) const {
  HWND control = GetDlgItem(window_, id);
  if (!control) throw std::runtime_error("no control " + std::to_string(id));
  return control;
}

bool Session::Checked(int seat) const {
  return SendMessageA(Control(IDC_SEAT_FIRST + seat), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

int Session::SliderPosition(int slider) const {
  return static_cast<int>(SendMessageA(Control(IDC_SLIDER_FIRST + slider), SBM_GETPOS, 0, 0));
}

// GetFocus knows only the calling thread's windows, so the program's main thread is asked about.
// Null when nothing there has the focus, or the call fails.
HWND Session::Focus() const {
  GUITHREADINFO info = {};
  info.cbSize = sizeof info;
  GetGUIThreadInfo(process_.dwThreadId, &info);
  return info.hwndFocus;
}

// Pumps messages for 150 ms, then makes up to three round trips to the window. WM_NULL does
// nothing, but is answered only once the program handles messages again, so a handler that was
// running has finished. A program that hangs costs at most 2 seconds a trip.
void Session::Settle() const {
  WaitFor([] { return false; }, 150);
  for (int i = 0; i < 3 && Running(); ++i) {
    DWORD_PTR result;
    SendMessageTimeoutA(window_, WM_NULL, 0, 0, SMTO_NORMAL, 2000, &result);
  }
}

// "#32770" is the system's class for dialogs, so a visible dialog of this process counts, whatever
// opened it.
HWND Session::MessageBox() const { return TopLevel(process_.dwProcessId, "#32770"); }

HWND Session::WaitForMessageBox() const {
  HWND box = nullptr;
  WaitFor([&] { return (box = MessageBox()) != nullptr; });
  // The box is visible before it has the focus; a key pressed in between would go elsewhere.
  if (box) WaitFor([this, box] { return GetAncestor(Focus(), GA_ROOT) == box; });
  Settle();
  return box;
}

bool Session::WaitForExit(int timeoutMs) const {
  return WaitForSingleObject(process_.hProcess, static_cast<DWORD>(timeoutMs)) == WAIT_OBJECT_0;
}

bool Session::Running() const { return WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT; }

// Copies from the screen, frame included, so a window lying over the program shows in the picture
// too.
void Session::Screenshot(const std::string& name) const {
  RECT frame;
  GetWindowRect(window_, &frame);
  const POINT origin = {frame.left, frame.top};
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;

  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  // A negative height stores the top row first, the order in which the PNG writer takes its rows.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP canvas = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, canvas);
  BitBlt(memory, 0, 0, width, height, screen, origin.x, origin.y, SRCCOPY);
  // GDI may hold drawing calls back in a batch; the copy must be done before the bits are read
  // directly.
  GdiFlush();

  std::vector<unsigned char> rgb(static_cast<std::size_t>(width) * height * 3);
  const auto* bgra = static_cast<const unsigned char*>(bits);
  // Turns four bytes, blue first, into three, red first: 10 20 30 00 becomes 30 20 10. Rows of
  // 32-bit pixels have no padding, so one index runs through the whole image. `bits` belongs to
  // the canvas, so this comes before its deletion.
  for (std::size_t i = 0; i < rgb.size() / 3; ++i) {
    rgb[3 * i] = bgra[4 * i + 2];
    rgb[3 * i + 1] = bgra[4 * i + 1];
    rgb[3 * i + 2] = bgra[4 * i];
  }
  SelectObject(memory, old);
  DeleteObject(canvas);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);

  const std::string folder = ProgramFolder() + "window_test_screenshots\\";
  CreateDirectoryA(folder.c_str(), nullptr);
  stbi_write_png((folder + name + ".png").c_str(), width, height, 3, rgb.data(), width * 3);
}

// `area` is in the window's client coordinates, its right and bottom edges left out. Pixels come
// row by row from the top left, as in PicturePixels, so the two results can be compared element by
// element.
std::vector<COLORREF> Session::Pixels(const RECT& area) const {
  POINT origin = {area.left, area.top};
  ClientToScreen(window_, &origin);
  std::vector<COLORREF> pixels;
  HDC screen = GetDC(nullptr);
  for (int y = 0; y < area.bottom - area.top; ++y) {
    for (int x = 0; x < area.right - area.left; ++x) pixels.push_back(GetPixel(screen, origin.x + x, origin.y + y));
  }
  ReleaseDC(nullptr, screen);
  return pixels;
}

// The data lies at one address in both processes: the system may pass the pointer through as it is, or
// copy what it points at from this process, as it does for messages it knows.
LRESULT Session::SendWithData(UINT message, WPARAM wParam, void* data, std::size_t size) const {
  void* remote = VirtualAllocEx(process_.hProcess, nullptr, size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
  if (!remote) return 0;
  // Fails if this process already uses that address; the program's copy then serves alone.
  void* local = VirtualAlloc(remote, size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
  WriteProcessMemory(process_.hProcess, remote, data, size, nullptr);
  if (local) std::memcpy(local, data, size);
  const LRESULT result = SendMessageA(window_, message, wParam, reinterpret_cast<LPARAM>(remote));
  std::vector<unsigned char> there(size);
  ReadProcessMemory(process_.hProcess, remote, there.data(), size, nullptr);
  // `data` still holds what was sent, so a difference shows that the answer was written to this
  // process's copy. Otherwise the program's copy is taken, which equals the input if nothing was
  // written.
  if (local && std::memcmp(local, data, size) != 0) {
    std::memcpy(data, local, size);
  } else {
    std::memcpy(data, there.data(), size);
  }
  if (local) VirtualFree(local, 0, MEM_RELEASE);
  VirtualFreeEx(process_.hProcess, remote, 0, MEM_RELEASE);
  return result;
}

paxtrim::Picture Session::Picture(int id) const {
  // Mapped as data, so none of the program's code runs. An absent resource or one that does not
  // decode gives an empty Picture.
  HMODULE program = LoadLibraryExA((ProgramFolder() + "paxtrim.exe").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  HRSRC found = program ? FindResourceA(program, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(10)) : nullptr;  // RT_RCDATA
  const std::optional<paxtrim::Picture> picture =
      found ? paxtrim::DecodePng(static_cast<const std::uint8_t*>(LockResource(LoadResource(program, found))),
                                 SizeofResource(program, found))
            : std::nullopt;
  // Only after the decoding, since the resource's bytes go with the mapping.
  if (program) FreeLibrary(program);
  return picture ? *picture : paxtrim::Picture{};
}

std::vector<COLORREF> PicturePixels(const paxtrim::Picture& picture, const RECT& area) {
  std::vector<COLORREF> pixels;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      const std::uint32_t p = picture.at(x, y);
      // The picture keeps red in the higher bits and a COLORREF in the lowest: 0x112233 becomes
      // 0x332211.
      pixels.push_back(RGB(p >> 16 & 0xFF, p >> 8 & 0xFF, p & 0xFF));
    }
  }
  return pixels;
}

std::string ProgramPath() { return ProgramFolder() + "paxtrim.exe"; }

// Reads the import table from the bytes of a 32-bit image without loading it. Throws when a header
// or table entry runs past the end of the file; an image without imports gives an empty list.
std::vector<std::string> ImportedDlls(const std::string& program) {
  const std::string image = ReadFile(program);
  const auto read = [&image](std::size_t offset, auto& value) {
    // The offset is compared first, so that the subtraction cannot wrap below zero.
    if (offset > image.size() || image.size() - offset < sizeof value) throw std::runtime_error("truncated image");
    std::memcpy(&value, image.data() + offset, sizeof value);
  };
  IMAGE_DOS_HEADER dos;
  read(0, dos);
  IMAGE_NT_HEADERS32 nt;
  read(static_cast<std::size_t>(dos.e_lfanew), nt);
  // The section table follows the optional header, whose size the file header gives.
  const std::size_t sections = static_cast<std::size_t>(dos.e_lfanew) + offsetof(IMAGE_NT_HEADERS32, OptionalHeader) +
                               nt.FileHeader.SizeOfOptionalHeader;
  // Addresses in the image count from where it is loaded, not from the file's start. For a section
  // at address 0x2000 stored at offset 0x800, address 0x2010 lies at 0x810.
  const auto fileOffset = [&](DWORD rva) -> std::size_t {
    for (WORD i = 0; i < nt.FileHeader.NumberOfSections; ++i) {
      IMAGE_SECTION_HEADER section;
      read(sections + i * sizeof section, section);
      if (rva >= section.VirtualAddress && rva - section.VirtualAddress < section.Misc.VirtualSize)
        return rva - section.VirtualAddress + section.PointerToRawData;
    }
    throw std::runtime_error("address outside the sections");
  };
  std::vector<std::string> names;
  const IMAGE_DATA_DIRECTORY& table = nt.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (!table.VirtualAddress) return names;
  for (std::size_t at = fileOffset(table.VirtualAddress);; at += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
    IMAGE_IMPORT_DESCRIPTOR entry;
    read(at, entry);
    // An entry without a name ends the table.
    if (!entry.Name) break;
    const std::size_t name = fileOffset(entry.Name);
    names.emplace_back(image.c_str() + name, strnlen(image.c_str() + name, image.size() - name));
  }
  return names;
}

// Gives the program's exit code, or -1 if it had to be ended at the timeout. Waiting through
// WaitFor keeps this thread's windows answering meanwhile.
int RunToEnd(const std::string& program, const std::string& directory, int timeoutMs) {
  std::wstring commandLine = WideFromUtf8("\"" + program + "\"");
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, WideFromUtf8(directory).c_str(),
                      &startup, &process)) {
    throw std::runtime_error("cannot start " + program);
  }
  DWORD code = static_cast<DWORD>(-1);
  if (WaitFor([&] { return WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0; }, timeoutMs)) {
    GetExitCodeProcess(process.hProcess, &code);
  } else {
    TerminateProcess(process.hProcess, 1);
    WaitForSingleObject(process.hProcess, 5000);
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return static_cast<int>(code);
}

namespace {

struct ClassSearch {
  const char* className;
  std::vector<HWND> found;
};

// Returns TRUE throughout, unlike FindTopLevel, to gather every match, and from any process.
BOOL CALLBACK CollectTopLevel(HWND hwnd, LPARAM param) {
  auto* search = reinterpret_cast<ClassSearch*>(param);
  if (IsWindowVisible(hwnd) && ClassName(hwnd) == search->className) search->found.push_back(hwnd);
  return TRUE;
}

}  // namespace

std::vector<HWND> TopLevelWindows(const char* className) {
  ClassSearch search = {className, {}};
  EnumWindows(CollectTopLevel, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

void TurnWheel(int notches) {
  INPUT input = {};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = MOUSEEVENTF_WHEEL;
  // Two notches towards the user are -240, carried in the unsigned field as its two's complement.
  input.mi.mouseData = static_cast<DWORD>(notches * WHEEL_DELTA);
  Send(input);
  Sleep(10);
}

// Absolute input divides the main screen into 65536 steps each way. On a screen 1024 wide, x = 100
// gives 201 * 65536 / 2048 = 6432, which maps back to 100.5, the middle of the pixel.
void MoveMouse(POINT screen) {
  const int width = GetSystemMetrics(SM_CXSCREEN);
  const int height = GetSystemMetrics(SM_CYSCREEN);
  INPUT input = {};
  input.type = INPUT_MOUSE;
  // The centre of the pixel, so that either rounding lands on it.
  input.mi.dx = static_cast<LONG>(((2LL * screen.x + 1) * 65536) / (2LL * width));
  input.mi.dy = static_cast<LONG>(((2LL * screen.y + 1) * 65536) / (2LL * height));
  input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  Send(input);
  Sleep(10);
}

void MouseButton(bool down) {
  INPUT input = {};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
  Send(input);
  Sleep(10);
}

void Click(HWND hwnd, int x, int y) {
  POINT at = {x, y};
  ClientToScreen(hwnd, &at);
  MoveMouse(at);
  MouseButton(true);
  MouseButton(false);
}

// For clicks that may be lost, up to five tries of a second each. An effect that comes late can
// meet a second click, so the action must bear repeating.
bool ClickUntil(HWND hwnd, int x, int y, const std::function<bool()>& done) {
  for (int attempt = 0; attempt < 5; ++attempt) {
    Click(hwnd, x, y);
    if (WaitFor(done, 1000)) return true;
  }
  return false;
}

void ClickCentre(HWND hwnd) {
  RECT client;
  GetClientRect(hwnd, &client);
  Click(hwnd, client.right / 2, client.bottom / 2);
}

// The pauses within MouseButton put the presses some 20 ms apart, well inside the usual
// double-click time.
void DoubleClickScreen(POINT screen) {
  MoveMouse(screen);
  for (int i = 0; i < 2; ++i) {
    MouseButton(true);
    MouseButton(false);
  }
}

// A screen point within a caption button, counted from 0 at the right. With the right edge at 400,
// a frame of 3 and buttons 18 wide, button 1 gives x = 400 - 3 - 18 - 9 - 2 = 368. The metrics are
// those of a window with a fixed frame.
POINT CaptionButton(HWND window, int fromRight) {
  RECT rect;
  GetWindowRect(window, &rect);
  const int frame = GetSystemMetrics(SM_CXFIXEDFRAME);
  const int button = GetSystemMetrics(SM_CXSIZE);
  return {rect.right - frame - button * fromRight - button / 2 - 2,
          rect.top + GetSystemMetrics(SM_CYFIXEDFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2};
}

void PressKey(WORD vk) {
  Key(vk, true);
  Key(vk, false);
}

// A held key repeats its press without a release: 3 repeats send four presses and one release.
void HoldKey(WORD vk, int repeats) {
  for (int i = 0; i <= repeats; ++i) Key(vk, true);
  Key(vk, false);
}

// Released in reverse order, so a modifier listed first is down for the whole chord: Ctrl down, S
// down, S up, Ctrl up.
void PressKeys(std::initializer_list<WORD> chord) {
  for (WORD vk : chord) Key(vk, true);
  for (auto vk = std::rbegin(chord); vk != std::rend(chord); ++vk) Key(*vk, false);
}

MessageBoxContents ReadMessageBox(HWND box) {
  MessageBoxContents contents;
  contents.caption = WindowText(box);
  for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!IsWindowVisible(child)) continue;
    const std::string kind = ClassName(child);
    const LONG style = GetWindowLongA(child, GWL_STYLE);
    if (kind == "Button") {
      contents.buttons.push_back(WindowText(child));
    } else if (kind == "Static" && (style & SS_TYPEMASK) == SS_ICON) {
      // Icon statics are handled ahead of the text branch; one counts only if it really holds an
      // icon.
      contents.icon = contents.icon || SendMessageA(child, STM_GETICON, 0, 0) != 0;
    } else if (kind == "Static" && !WindowText(child).empty()) {
      contents.text = WindowText(child);
    }
  }
  return contents;
}

// A file that cannot be opened reads as empty; FileExists tells the two apart. Binary mode keeps
// line ends as they are on disk.
std::string ReadFile(const std::string& path) {
  std::string contents;
  if (FILE* file = _wfopen(WideFromUtf8(path).c_str(), L"rb")) {
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) contents.append(buffer, n);
    std::fclose(file);
  }
  return contents;
}

void WriteFile(const std::string& path, const std::string& contents) {
  FILE* file = _wfopen(WideFromUtf8(path).c_str(), L"wb");
  if (!file) throw std::runtime_error("cannot write " + path);
  std::fwrite(contents.data(), 1, contents.size(), file);
  std::fclose(file);
}

// True for a folder as well.
bool FileExists(const std::string& path) {
  return GetFileAttributesW(WideFromUtf8(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Deletes the files directly in the folder and leaves subfolders as they stand. The path returned
// has no trailing backslash.
std::string FreshFolder(const std::string& name) {
  const std::string work = ProgramFolder() + "window_test_work\\";
  CreateDirectoryW(WideFromUtf8(work).c_str(), nullptr);
  const std::string folder = work + name;
  const std::wstring wideFolder = WideFromUtf8(folder);
  CreateDirectoryW(wideFolder.c_str(), nullptr);
  WIN32_FIND_DATAW entry;
  HANDLE search = FindFirstFileW((wideFolder + L"\\*").c_str(), &entry);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      const std::wstring file = wideFolder + L"\\" + entry.cFileName;
      if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        // DeleteFileW refuses a read-only file, so the attribute is cleared first.
        SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(file.c_str());
      }
    } while (FindNextFileW(search, &entry));
    FindClose(search);
  }
  return folder;
}

}  // namespace paxtrim::window_test
