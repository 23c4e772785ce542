#include <windows.h>

#include <array>
#include <string>
#include <vector>

#include "config_place_win32.h"
#include "config_save_steps.h"
#include "file_calls_win32.h"
#include "file_object_name.h"
#include "scoped_win.h"
#include "tool_names_win32.h"
#include "wide_text.h"

namespace paxtrim {
namespace {

// The save file, made new and held by this save alone: shut to every other opener and locked.
// False where another save holds one of its names, or no name is free.
bool MakeNewSaveFile(const std::wstring& target, ScopedHandle& file, std::wstring& name) {
  const std::array<bool, kSaveFileNames> taken = TakenSaveFileNames(target);
  for (int n = 0; n < kSaveFileNames; ++n) {
    if (!taken[n]) continue;
    Leftover leftover = LookAt(SaveFileName(target, n));
    if (leftover.kind == Leftover::Kind::kHeld) return false;
    RemoveIfOwn(leftover);
  }
  for (int n = 0; n < kSaveFileNames; ++n) {
    name = SaveFileName(target, n);
    file = ScopedHandle(CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE | WRITE_DAC | WRITE_OWNER, 0,
                                    nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.Valid()) {
      if (LockWhole(file.Get())) return true;
      DeleteOpenFile(file.Get());
      return false;
    }
    if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS) return false;
  }
  return false;
}

// The made file still under its name: what the rename by handle moves is the name, under Wine.
bool StillNamed(HANDLE h, const std::wstring& name) {
  Identity held, named;
  const ScopedHandle again(CreateFileW(name.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                                       FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  return again.Valid() && IdentityOf(h, held) && IdentityOf(again.Get(), named) && held.SameFileAs(named) &&
         SamePath(FinalPathOf(again.Get(), name), name);
}

// An existing file that this user may write, resolved through its links: as the save's read found
// it where it could open it to replace it, else asked here. A replace by rename would be stopped
// neither by the read-only attribute nor by the file's own access list: both are asked of the file
// itself (the list by its opening for writing), whatever the folder allows. A file another program
// holds without letting it be renamed is refused by that opening too, before a second name of it
// is made that could not be taken away again.
bool ResolveTarget(const std::wstring& path, const std::optional<Target>& asRead, Target& target) {
  if (asRead) {
    target = *asRead;
  } else {
    const ScopedHandle file(OpenToReplace(path));
    if (!file.Valid() || GetFileType(file.Get()) != FILE_TYPE_DISK || !IdentityOf(file.Get(), target.identity))
      return false;
    target.path = FinalPathOf(file.Get(), path);
  }
  return !(target.identity.attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY));
}

// What the new file needs of the old one where it cannot keep the old one's self: its
// attributes, and on Windows its access list and owner. Under Wine a copied access list would
// widen the host's mode, which the old one's self alone keeps.
void CarryOver(const Target& target, HANDLE to) {
  constexpr DWORD kKept =
      FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
  if (target.identity.attributes & kKept) {
    FILE_BASIC_INFO basic{};
    basic.FileAttributes = target.identity.attributes & kKept;
    SetFileInformationByHandle(to, FileBasicInfo, &basic, sizeof basic);
  }
  if (UnderWine()) return;
  const ScopedHandle from(
      CreateFileW(target.path.c_str(), READ_CONTROL, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr));
  if (!from.Valid()) return;
  for (const SECURITY_INFORMATION part :
       {SECURITY_INFORMATION{DACL_SECURITY_INFORMATION}, SECURITY_INFORMATION{OWNER_SECURITY_INFORMATION}}) {
    DWORD size = 0;
    GetKernelObjectSecurity(from.Get(), part, nullptr, 0, &size);
    std::vector<unsigned char> descriptor(size);
    // The owner only where this user may give it (its own, or with the privilege to restore).
    if (size && GetKernelObjectSecurity(from.Get(), part, descriptor.data(), size, &size))
      SetKernelObjectSecurity(to, part, descriptor.data());
  }
}

// A save died while the old file, `old`, was under its second name: it takes the bytes its own
// name holds now, and that name back. Died before the new file took the name, the second name
// just goes.
void FinishKeptSelf(const std::wstring& file, const std::wstring& target, Leftover old) {
  ScopedHandle probe(CreateFileW(file.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr));
  Identity current;
  if (!probe.Valid() || !IdentityOf(probe.Get(), current)) return;
  probe.Close();
  if (old.identity.SameFileAs(current)) {
    // Died before the new file took the name: the second name goes, and nothing else changes.
    DeleteOpenFile(old.file.Get());
    return;
  }
  if (old.identity.links != 1) return;
  ScopedHandle current_file(
      CreateFileW(target.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
  std::string bytes;
  if (!current_file.Valid() || !ReadWhole(current_file.Get(), bytes)) return;
  current_file.Close();
  const std::vector<std::string_view> pieces = {bytes};
  if (Rewrite(old.file.Get(), pieces)) RenameOpenFile(old.file.Get(), target, true);
}

}  // namespace

// One save: its save file, and the old file's second name while it has one.
struct ConfigFile::SaveSteps::State {
  explicit State(const Place& file) : place(file) {}
  std::wstring Keep() const { return target.path + kKeepSuffix; }

  const Place& place;
  Target target;
  ScopedHandle save;
  std::wstring saveName;
  bool saveInPlace = false;
  bool keepMade = false;
};

ConfigFile::SaveSteps::SaveSteps(const Place& place) : state_(std::make_unique<State>(place)) {}

ConfigFile::SaveSteps::~SaveSteps() {
  State& s = *state_;
  if (s.save.Valid() && !s.saveInPlace) DeleteOpenFile(s.save.Get());
  if (s.keepMade) {
    Leftover made = LookAt(s.Keep());
    if (made.kind == Leftover::Kind::kOwn && made.identity.SameFileAs(s.target.identity))
      DeleteOpenFile(made.file.Get());
  }
}

bool ConfigFile::SaveSteps::FindTarget() {
  return ResolveTarget(state_->place.path, state_->place.asRead, state_->target);
}

bool ConfigFile::SaveSteps::MakeSaveFile() {
  return MakeNewSaveFile(state_->target.path, state_->save, state_->saveName);
}

bool ConfigFile::SaveSteps::Write(const std::vector<std::string_view>& pieces) {
  return WritePieces(state_->save.Get(), pieces);
}

// What cannot be carried over (an owner this user may not give) is left as the new file has it.
bool ConfigFile::SaveSteps::CarryOver() {
  paxtrim::CarryOver(state_->target, state_->save.Get());
  return true;
}

bool ConfigFile::SaveSteps::Flush() { return FlushFileBuffers(state_->save.Get()) != 0; }

// Where the old file has no other name, it takes the new bytes under a second name and its own name
// back, so it keeps all it had (owner, access list, the host's mode and owner under Wine,
// attributes, streams), while its name holds the whole new file.
bool ConfigFile::SaveSteps::PutInPlace(const std::vector<std::string_view>& pieces, std::string_view original) {
  State& s = *state_;
  s.keepMade = s.target.identity.links == 1 && CreateHardLinkW(s.Keep().c_str(), s.target.path.c_str(), nullptr);
  if (!StillNamed(s.save.Get(), s.saveName) || !RenameOpenFile(s.save.Get(), s.target.path, true)) return false;
  s.saveInPlace = true;
  if (!s.keepMade) return true;
  // Let go, so that the old file can take the name back from it.
  s.save.Close();
  // A scanner that opened the file just before lets go of it soon.
  Leftover old = LookAt(s.Keep(), GENERIC_READ | GENERIC_WRITE | DELETE);
  for (int attempt = 0; old.kind == Leftover::Kind::kHeld && attempt < 5; ++attempt) {
    Sleep(20);
    old = LookAt(s.Keep(), GENERIC_READ | GENERIC_WRITE | DELETE);
  }
  s.keepMade = false;  // from here the old file's second name is never taken away
  // Not the old file any more: the new one, in place, stands on its own.
  if (old.kind != Leftover::Kind::kOwn || !old.identity.SameFileAs(s.target.identity)) return true;
  if (Rewrite(old.file.Get(), pieces) && RenameOpenFile(old.file.Get(), s.target.path, true)) return true;
  // Back as it was under its own name, the save did not happen; else the whole new file keeps
  // the name, and the old file its second name for the next start to finish.
  const std::vector<std::string_view> before = {original};
  return !(Rewrite(old.file.Get(), before) && RenameOpenFile(old.file.Get(), s.target.path, true));
}

struct ConfigFile::RecoverySteps::State {
  explicit State(const Place& file) : place(file) {}
  const Place& place;
  Leftover save;
};

ConfigFile::RecoverySteps::RecoverySteps(const Place& place) : state_(std::make_unique<State>(place)) {}

ConfigFile::RecoverySteps::~RecoverySteps() = default;

bool ConfigFile::RecoverySteps::FileNamed() { return NameTaken(state_->place.path); }

void ConfigFile::RecoverySteps::FinishKeptSelf() {
  const Place& place = state_->place;
  const std::wstring keep = place.FinalPath() + kKeepSuffix;
  if (!NameTaken(keep)) return;
  // Held here, the file would be held at its second name too.
  place.LetGo();
  Leftover old = LookAt(keep, GENERIC_READ | GENERIC_WRITE | DELETE);
  if (old.kind == Leftover::Kind::kOwn) paxtrim::FinishKeptSelf(place.path, place.FinalPath(), std::move(old));
}

bool ConfigFile::RecoverySteps::ReadSaveFile(std::string& bytes) {
  State& s = *state_;
  s.save = LookAt(s.place.FinalPath() + WideFromUtf8(kSaveFileSuffix));
  return s.save.kind == Leftover::Kind::kOwn && s.save.identity.links == 1 && ReadWhole(s.save.file.Get(), bytes);
}

void ConfigFile::RecoverySteps::PutSaveFileInPlace() {
  RenameOpenFile(state_->save.file.Get(), state_->place.FinalPath(), false);
}

}  // namespace paxtrim
