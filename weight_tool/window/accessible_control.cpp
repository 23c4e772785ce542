/*
 * Answers WM_GETOBJECT for a control's client area with an IAccessible object that wraps the
 * system's standard one. AnswerAccessibleObject gets the library calls from Libraries(), creates
 * the standard object, wraps it in an AccessibleControl and turns that into the LRESULT for the
 * asking program. The wrapper gives its own name, value, role, state and default action for the
 * control itself, as its Accessibility says, and forwards other questions to the standard object.
 * Where a library or the standard object can't be had, the answer is 0.
 */
#include "accessible_control.h"

#include <string>

#include "form_texts.h"
#include "system_library.h"
#include "window_text.h"

namespace paxtrim::window {
namespace {

// Loaded at the first question, so that a start without a screen reader loads none of it.
struct AccessibilityLibraries {
  // decltype takes the signatures from the headers without calling the functions. A pointer that
  // stays null means its function was not found.
  decltype(&CreateStdAccessibleObject) createStandard = nullptr;
  decltype(&LresultFromObject) resultFromObject = nullptr;
  decltype(&SysAllocString) allocString = nullptr;

  // A failed step returns early and leaves the pointers null, which Loaded() reports. S_FALSE,
  // from a thread already initialised in the same mode, counts as success; a thread in another
  // mode fails here, and nothing more is loaded.
  AccessibilityLibraries() {
    HMODULE ole32 = LoadSystemLibrary(SystemLibrary::kOle32);
    auto initialize = ole32 ? reinterpret_cast<decltype(&CoInitializeEx)>(
                                  reinterpret_cast<void*>(GetProcAddress(ole32, "CoInitializeEx")))
                            : nullptr;
    // The object is handed to other programs through the apartment of the window's thread.
    if (!initialize || FAILED(initialize(nullptr, COINIT_APARTMENTTHREADED))) return;
    HMODULE oleacc = LoadSystemLibrary(SystemLibrary::kOleAcc);
    HMODULE oleaut32 = LoadSystemLibrary(SystemLibrary::kOleAut32);
    if (!oleacc || !oleaut32) return;
    createStandard = reinterpret_cast<decltype(createStandard)>(
        reinterpret_cast<void*>(GetProcAddress(oleacc, "CreateStdAccessibleObject")));
    resultFromObject = reinterpret_cast<decltype(resultFromObject)>(
        reinterpret_cast<void*>(GetProcAddress(oleacc, "LresultFromObject")));
    allocString =
        reinterpret_cast<decltype(allocString)>(reinterpret_cast<void*>(GetProcAddress(oleaut32, "SysAllocString")));
  }
  // All three are needed, and GetProcAddress can fail for one of them alone.
  bool Loaded() const { return createStandard && resultFromObject && allocString; }
};

const AccessibilityLibraries& Libraries() {
  // Built once, at the first call. A failed load is kept as well and not tried again.
  static const AccessibilityLibraries libraries;
  return libraries;
}

// Any other child id stands for a part inside the control, which the standard object describes.
bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// The caller owns the BSTR and frees it. allocString is not null here, because an
// AccessibleControl is made only after Loaded() was true.
HRESULT Text(const std::wstring& text, BSTR* out) {
  if (!out) return E_POINTER;
  *out = Libraries().allocString(text.c_str());
  return *out ? S_OK : E_OUTOFMEMORY;
}

// The system's description of the control, with what `how` changes.
class AccessibleControl : public IAccessible {
 public:
  // Takes over the caller's reference to standard without an AddRef; the last Release gives it
  // back. `how` is copied, so the caller's may go once the object is made.
  AccessibleControl(HWND hwnd, IAccessible* standard, const Accessibility& how)
      : hwnd_(hwnd), standard_(standard), how_(how) {}

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (!out) return E_POINTER;
    // IAccessible derives from IDispatch and that from IUnknown, so one pointer serves all three,
    // and a question for IUnknown gets the same address each time, as COM's identity rule demands.
    if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == __uuidof(IAccessible)) {
      *out = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references_)); }
  ULONG STDMETHODCALLTYPE Release() override {
    // The count is kept in a local because no member may be read after delete this.
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) {
      standard_->Release();
      delete this;
    }
    return static_cast<ULONG>(left);
  }

  // IDispatch: only the direct calls are offered.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    return E_NOTIMPL;
  }

  // IAccessible
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return standard_->get_accParent(parent); }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override { return standard_->get_accChildCount(count); }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override {
    return standard_->get_accChild(child, out);
  }
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    if (!IsSelf(child)) return standard_->get_accName(child, name);
    // Read when asked, so a label whose text has changed gives the new name.
    return Text(WideFromUtf8(WindowTextUtf8(how_.nameFrom ? how_.nameFrom : hwnd_)), name);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    if (!how_.position || !IsSelf(child)) return standard_->get_accValue(child, value);
    // The position as decimal digits: a scroll bar at 12 has the value "12".
    return Text(std::to_wstring(GetScrollPos(hwnd_, SB_CTL)), value);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    return standard_->get_accDescription(child, description);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    if (!how_.role || !IsSelf(child)) return standard_->get_accRole(child, role);
    if (!role) return E_POINTER;
    role->vt = VT_I4;
    role->lVal = how_.role;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    // The standard object answers first, so that its other flags survive; lVal holds flags only if
    // vt is VT_I4. For a checked control, a standard state of 0x4 (focused) becomes 0x100014, with
    // checked (0x10) and focusable (0x100000) added.
    const HRESULT result = standard_->get_accState(child, state);
    if (FAILED(result) || !how_.checkable || !IsSelf(child) || state->vt != VT_I4) return result;
    state->lVal &= ~STATE_SYSTEM_CHECKED;
    if (Checked()) state->lVal |= STATE_SYSTEM_CHECKED;
    state->lVal |= STATE_SYSTEM_FOCUSABLE;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    return standard_->get_accHelp(child, help);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
    return standard_->get_accHelpTopic(file, child, topic);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return standard_->get_accKeyboardShortcut(child, shortcut);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override { return standard_->get_accFocus(focus); }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
    return standard_->get_accSelection(selection);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    if (!how_.checkable || !IsSelf(child)) return standard_->get_accDefaultAction(child, action);
    // Names what the next click will do, not the present state: a checked control offers the
    // uncheck action.
    return Text(WideFromUtf8(Checked() ? texts::kUncheckAction : texts::kCheckAction), action);
  }
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override { return standard_->accSelect(flags, child); }
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override {
    return standard_->accLocation(left, top, width, height, child);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
    return standard_->accNavigate(direction, start, end);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override {
    return standard_->accHitTest(x, y, child);
  }
  // For a checkable control S_OK means that the click is queued, not that it has happened, so a
  // state read straight afterwards may still be the old one.
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    if (!how_.checkable || !IsSelf(child)) return standard_->accDoDefaultAction(child);
    // Posted: the caller waits for this answer, the click may open a message box.
    return PostMessageW(hwnd_, BM_CLICK, 0, 0) ? S_OK : E_FAIL;
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

 private:
  // Private, so that the object can't live on the stack or be deleted from outside: it ends
  // through Release.
  virtual ~AccessibleControl() = default;
  bool Checked() const { return SendMessageW(hwnd_, BM_GETCHECK, 0, 0) == BST_CHECKED; }

  // The first reference belongs to whoever made the object, here AnswerAccessibleObject.
  LONG references_ = 1;
  HWND hwnd_;
  IAccessible* standard_;
  Accessibility how_;
};

}  // namespace

LRESULT AnswerAccessibleObject(HWND hwnd, WPARAM wParam, LPARAM lParam, const Accessibility& how) {
  // Object ids are negative 32-bit numbers, OBJID_CLIENT being -4. In a 64-bit LPARAM the id may
  // come as 0x00000000FFFFFFFC, which equals -4 only after the cast.
  if (static_cast<LONG>(lParam) != OBJID_CLIENT) return 0;
  const AccessibilityLibraries& libraries = Libraries();
  if (!libraries.Loaded()) return 0;
  IAccessible* standard = nullptr;
  if (FAILED(libraries.createStandard(hwnd, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&standard))))
    return 0;
  auto* control = new AccessibleControl(hwnd, standard, how);
  const LRESULT result = libraries.resultFromObject(__uuidof(IAccessible), wParam, control);
  // Drops the maker's reference. After a success the references taken by LresultFromObject keep
  // the object alive; after a failure this is the last one, and the control and the standard
  // object go here.
  control->Release();
  // A negative result is an error code, not an answer to hand back.
  return result < 0 ? 0 : result;
}

}  // namespace paxtrim::window
