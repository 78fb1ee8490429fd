// A screen reader's view of one window, from a process of its own as a screen reader has it:
// the window's client area through AccessibleObjectFromWindow, each call carried across the
// process boundary by COM. It reads the tree; then, for each name it is given, it does the
// default action of the first object of that name, depth first, as a reader does when the
// learner presses Enter on it, writes a line
//   action\t<name>
// and reads the tree again. A reading is one line for each object, the client area first and
// its descendants depth first:
//   <path>\t<role>\t<state>\t<name>\t<default action>\t<description>
// with the path as child positions from the client area ("" for it, "2.1" for the first child
// of its second), role and state in decimal, and the texts in UTF-8; and last a line
//   focus\t<path of the object get_accFocus answers, or "none">
// Usage: msaa_client <window> <output file> [<name whose action to do>...]
// where <window> is the window's handle in decimal, or else its caption.
// The exit code is 0 when every call that must succeed did; the output says what failed.
#include <windows.h>

#include <oleacc.h>
#include <wrl/client.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "toolkit/platform/win32/child_id.h"
#include "toolkit/platform/win32/text_encoding.h"

using Microsoft::WRL::ComPtr;
using toolkit::platform::win32::ChildId;
using toolkit::platform::win32::Utf8FromUtf16;

namespace {

const VARIANT kSelf = ChildId(CHILDID_SELF);

// A text property, "" when the object has none; BSTRs are freed here.
template <typename Getter>
std::string Text(Getter get) {
  BSTR text = nullptr;
  const HRESULT result = get(&text);
  std::string utf8 = SUCCEEDED(result) && text ? Utf8FromUtf16({text, SysStringLen(text)}) : "";
  SysFreeString(text);
  return utf8;
}

LONG LongOf(HRESULT result, const VARIANT& answer) {
  return SUCCEEDED(result) && answer.vt == VT_I4 ? answer.lVal : -1;
}

ComPtr<IAccessible> ChildAt(IAccessible* parent, LONG position) {
  ComPtr<IDispatch> dispatch;
  ComPtr<IAccessible> object;
  if (SUCCEEDED(parent->get_accChild(ChildId(position), &dispatch)) && dispatch) dispatch.As(&object);
  return object;
}

// The window a command line names: by its handle in decimal, or else by its caption.
HWND WindowNamed(const wchar_t* argument) {
  wchar_t* end = nullptr;
  const long long handle = std::wcstoll(argument, &end, 10);
  if (*argument != L'\0' && *end == L'\0') return reinterpret_cast<HWND>(static_cast<INT_PTR>(handle));
  return FindWindowW(nullptr, argument);
}

class Reader {
 public:
  explicit Reader(std::FILE* output) : output_(output) {}

  // Writes the tree from the client area down, and where the focus is.
  void Read(IAccessible* client) {
    objects_.clear();
    Walk(client, "");
    Focus(client);
  }

  // Does the default action of the first object named `name` in the last reading.
  void Act(const std::string& name) {
    const auto named =
        std::find_if(objects_.begin(), objects_.end(), [&](const Seen& seen) { return seen.name == name; });
    if (named == objects_.end() || FAILED(named->object->accDoDefaultAction(kSelf))) {
      Fail("accDoDefaultAction of " + name);
    }
    std::fprintf(output_, "action\t%s\n", name.c_str());
  }

  void Fail(const std::string& what) {
    std::fprintf(output_, "failed\t%s\n", what.c_str());
    failed_ = true;
  }
  bool Failed() const { return failed_; }

 private:
  // An object of the last reading, with its identity as COM defines it: its IUnknown.
  struct Seen {
    std::string path;
    std::string name;
    ComPtr<IAccessible> object;
    ComPtr<IUnknown> identity;
  };

  // Writes `object` and what lies below it; `path` names it.
  void Walk(IAccessible* object, const std::string& path) {
    VARIANT role, state;
    VariantInit(&role);
    VariantInit(&state);
    const LONG roleValue = LongOf(object->get_accRole(kSelf, &role), role);
    const LONG stateValue = LongOf(object->get_accState(kSelf, &state), state);
    const std::string name = Text([&](BSTR* text) { return object->get_accName(kSelf, text); });
    const std::string action = Text([&](BSTR* text) { return object->get_accDefaultAction(kSelf, text); });
    const std::string description = Text([&](BSTR* text) { return object->get_accDescription(kSelf, text); });
    std::fprintf(output_, "%s\t%ld\t%ld\t%s\t%s\t%s\n", path.c_str(), roleValue, stateValue, name.c_str(),
                 action.c_str(), description.c_str());
    Seen& seen = objects_.emplace_back(Seen{path, name, object, nullptr});
    object->QueryInterface(IID_PPV_ARGS(&seen.identity));

    LONG count = 0;
    if (FAILED(object->get_accChildCount(&count))) Fail("get_accChildCount of " + path);
    for (LONG position = 1; position <= count; ++position) {
      const std::string childPath = path.empty() ? std::to_string(position) : path + "." + std::to_string(position);
      ComPtr<IAccessible> child = ChildAt(object, position);
      if (!child) {
        Fail("get_accChild " + childPath);
        continue;
      }
      Walk(child.Get(), childPath);
    }
  }

  void Focus(IAccessible* client) {
    VARIANT focused;
    VariantInit(&focused);
    const HRESULT result = client->get_accFocus(&focused);
    std::string path = "none";
    if (FAILED(result)) {
      Fail("get_accFocus");
    } else if (focused.vt == VT_I4 && focused.lVal == CHILDID_SELF) {
      path = "";
    } else if (focused.vt == VT_DISPATCH && focused.pdispVal) {
      ComPtr<IUnknown> identity;
      focused.pdispVal->QueryInterface(IID_PPV_ARGS(&identity));
      const auto same = std::find_if(objects_.begin(), objects_.end(),
                                     [&](const Seen& seen) { return seen.identity.Get() == identity.Get(); });
      if (same == objects_.end()) {
        Fail("the focused object is not in the tree");
      } else {
        path = same->path;
      }
    } else if (focused.vt != VT_EMPTY) {
      Fail("get_accFocus answered a child id");
    }
    VariantClear(&focused);
    std::fprintf(output_, "focus\t%s\n", path.c_str());
  }

  std::FILE* output_;
  std::vector<Seen> objects_;
  bool failed_ = false;
};

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) return 2;
  std::FILE* output = _wfopen(argv[2], L"wb");
  if (!output) return 2;
  // The calls wait for their answers in the multithreaded apartment: under Wine the wait of a
  // single-threaded one, which dispatches messages meanwhile, made a reading two or three times
  // slower.
  CoInitializeEx(nullptr, COINIT_MULTITHREADED);
  Reader reader(output);
  ComPtr<IAccessible> client;
  const HRESULT found =
      AccessibleObjectFromWindow(WindowNamed(argv[1]), static_cast<DWORD>(OBJID_CLIENT), IID_PPV_ARGS(&client));
  if (FAILED(found) || !client) {
    reader.Fail("AccessibleObjectFromWindow");
  } else {
    reader.Read(client.Get());
    for (int name = 3; name < argc; ++name) {
      reader.Act(Utf8FromUtf16(argv[name]));
      reader.Read(client.Get());
    }
  }
  client.Reset();
  CoUninitialize();
  std::fclose(output);
  return reader.Failed() ? 1 : 0;
}
