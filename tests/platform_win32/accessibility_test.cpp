// The toolkit's accessibility tree as screen readers see it through MSAA: roles, names,
// states and places, hit testing, focus, navigation, events, and nodes that go away.
#include <gtest/gtest.h>

#include <oleacc.h>
#include <wrl/client.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "tests/platform_win32/recording_events.h"
#include "tests/platform_win32/test_platform.h"
#include "toolkit/platform/win32/child_id.h"
#include "toolkit/platform/win32/handler_errors.h"

namespace lumivor::win32_tests {
namespace {

using Microsoft::WRL::ComPtr;
using toolkit::Rect;
using toolkit::platform::AccessibleAction;
using toolkit::platform::AccessibleChange;
using toolkit::platform::AccessibleNode;
using toolkit::platform::AccessibleRole;
using toolkit::platform::win32::ChildId;

// FakeNode answers every AccessibleNode question from public fields that each test sets or changes
// directly, so a test can alter the tree between two COM calls without telling the window. It owns
// its children through unique_ptr, and each child keeps a raw pointer back to the node that owns
// it.
class FakeNode : public AccessibleNode {
 public:
  FakeNode(AccessibleRole role, std::string name, Rect bounds, FakeNode* parent = nullptr)
      : role_(role), name_(std::move(name)), bounds_(bounds), parent_(parent) {}

  // The returned reference stays valid as more children are added, because each node lives on the
  // heap behind its unique_ptr and only the pointers move when the vector grows.
  FakeNode& Add(AccessibleRole role, std::string name, Rect bounds) {
    children.push_back(std::make_unique<FakeNode>(role, std::move(name), bounds, this));
    return *children.back();
  }

  AccessibleRole Role() const override { return role_; }
  std::string Name() const override {
    // When a test stores an exception in nameError, every call rethrows it, so the test can see
    // how a failure inside the program is reported across COM.
    if (nameError) std::rethrow_exception(nameError);
    return name_;
  }
  Rect BoundsInWindow() const override { return bounds_; }
  bool IsFocusable() const override { return focusable; }
  bool IsFocused() const override { return focused; }
  bool IsCheckable() const override { return checkable; }
  bool IsChecked() const override { return checked; }
  bool IsSelected() const override { return selected; }
  AccessibleNode* AccessibleParent() const override { return parent_; }
  // Positions here are zero-based vector indices, while MSAA child ids start at 1: child id 2 of
  // the page tab list is children[1].
  int AccessibleChildCount() const override { return static_cast<int>(children.size()); }
  // at() throws std::out_of_range for an index outside the vector instead of reading past it.
  AccessibleNode* AccessibleChild(int index) const override { return children.at(static_cast<std::size_t>(index)).get(); }
  // Taking focus only counts the request. focused stays as it was, so a test checks focusRequests
  // and not the reported FOCUSED state.
  void TakeFocus() override { ++focusRequests; }
  AccessibleAction DefaultAction() const override { return action; }
  // What a click does, as far as a screen reader sees it.
  void DoDefaultAction() override {
    // Each call is counted. Only Toggle changes state: flipping checked changes both the CHECKED
    // bit and the default action text that the window reports next. Select and Press only count.
    ++defaultActions;
    if (action == AccessibleAction::Toggle) checked = !checked;
  }
  std::string Description() const override { return description; }

  bool focusable = false;
  bool focused = false;
  bool checkable = false;
  bool checked = false;
  bool selected = false;
  int focusRequests = 0;
  AccessibleAction action = AccessibleAction::None;
  std::string description;
  int defaultActions = 0;
  // What Name() throws, if anything.
  std::exception_ptr nameError;
  // Children are public so that tests can reach nodes by index and remove one with pop_back, which
  // destroys it while COM objects for it may still be alive.
  std::vector<std::unique_ptr<FakeNode>> children;

 private:
  AccessibleRole role_;
  std::string name_;
  Rect bounds_;
  FakeNode* parent_;
};

// This is passed as the child argument of IAccessible calls to ask about the object itself rather
// than one of its children.
const VARIANT kSelf = ChildId(CHILDID_SELF);

// A null pointer or a failed QueryInterface gives a null ComPtr. The caller still owns its own
// reference to the object.
ComPtr<IAccessible> AsAccessible(IDispatch* object) {
  ComPtr<IAccessible> accessible;
  if (object) object->QueryInterface(IID_PPV_ARGS(&accessible));
  return accessible;
}

// Takes the object out of a VARIANT answer.
ComPtr<IAccessible> AsAccessible(VARIANT& answer) {
  // Only a VT_DISPATCH answer yields an object; a VT_I4 child id or VT_EMPTY gives null.
  // VariantClear then releases the reference the VARIANT held after the ComPtr has taken its own,
  // so the same VARIANT can be reused for the next call.
  ComPtr<IAccessible> accessible;
  if (answer.vt == VT_DISPATCH) accessible = AsAccessible(answer.pdispVal);
  VariantClear(&answer);
  return accessible;
}

// A text property of the object itself; "" when it has none.
std::wstring TextOf(IAccessible* object, HRESULT (STDMETHODCALLTYPE IAccessible::*property)(VARIANT, BSTR*)) {
  // The pointer to member lets one helper read the name, the default action or the description. A
  // null object, a failed call and a null BSTR all give "", so a missing text compares equal to an
  // empty one.
  BSTR answer = nullptr;
  if (!object || FAILED((object->*property)(kSelf, &answer)) || !answer) return L"";
  // The caller owns the BSTR it got back, so it is copied using its stored length and then freed.
  std::wstring text(answer, SysStringLen(answer));
  SysFreeString(answer);
  return text;
}

std::wstring NameOf(IAccessible* object) { return TextOf(object, &IAccessible::get_accName); }

// The result is -1 when the call fails or the answer is not VT_I4, which keeps a failure apart
// from a real value.
LONG RoleOf(IAccessible* object) {
  VARIANT role;
  VariantInit(&role);
  if (!object || FAILED(object->get_accRole(kSelf, &role)) || role.vt != VT_I4) return -1;
  return role.lVal;
}

// A state of 0 is a legitimate answer, as for the page tab list and the strip, so failure is
// reported as -1 instead.
LONG StateOf(IAccessible* object) {
  VARIANT state;
  VariantInit(&state);
  if (!object || FAILED(object->get_accState(kSelf, &state)) || state.vt != VT_I4) return -1;
  return state.lVal;
}

// Positions start at 1, as MSAA child ids do. A failed call gives null, and so does a success that
// hands back no object, because AsAccessible returns null for a null pointer. Passing a null
// object yields null, so a chain of ChildOf calls stays null once any step fails.
ComPtr<IAccessible> ChildOf(IAccessible* object, LONG position) {
  ComPtr<IDispatch> child;
  if (!object || FAILED(object->get_accChild(ChildId(position), &child))) return nullptr;
  return AsAccessible(child.Get());
}

// The fixture builds a tree under a root window node with two children. The first is a page tab
// list holding two tabs; the second is a strip pane holding a check box and a button. The check
// box starts checked and focused. All bounds are window coordinates.
class Accessibility : public testing::Test {
 protected:
  void SetUp() override {
    // The tab list covers the whole 300 by 200 client area, so a point away from the strip, such
    // as (150, 50), hits the list itself.
    FakeNode& pages = root_.Add(AccessibleRole::PageTabList, "", Rect{0, 0, 300, 200});
    FakeNode& current = pages.Add(AccessibleRole::PageTab, "1", Rect{3, 180, 11, 188});
    current.focusable = current.selected = true;
    current.action = AccessibleAction::Select;
    FakeNode& other = pages.Add(AccessibleRole::PageTab, "2", Rect{13, 180, 21, 188});
    other.focusable = true;
    other.action = AccessibleAction::Select;
    // The strip lies on top of part of the tab list's area. At (177, 112) both contain the point,
    // and the hit test expects the button, which spans x 137 to 217 and y 100 to 124.
    FakeNode& strip = root_.Add(AccessibleRole::Pane, "", Rect{0, 100, 300, 124});
    FakeNode& checkBox = strip.Add(AccessibleRole::CheckBox, "Правильный ответ", Rect{0, 100, 137, 124});
    checkBox.focusable = checkBox.checkable = checkBox.checked = checkBox.focused = true;
    checkBox.action = AccessibleAction::Toggle;
    checkBox.description = "Zaze";
    FakeNode& button = strip.Add(AccessibleRole::Button, "Следующий", Rect{137, 100, 217, 124});
    button.focusable = true;
    button.action = AccessibleAction::Press;

    // The tree reaches the window through the events object handed to CreateWindow, so it is
    // attached before the window exists.
    events_.accessibleRoot = &root_;
    window_ = TestPlatform().CreateWindow(events_);
    window_->SetClientSize(300, 200);
    window_->Show();
    // Pending messages are handled before asking for the client object, so showing and sizing the
    // window have been processed.
    TestPlatform().ProcessPendingMessages();
    // An ASSERT failure here stops SetUp, and the test body does not run with a null client_.
    ASSERT_HRESULT_SUCCEEDED(AccessibleObjectFromWindow(Handle(), OBJID_CLIENT, IID_PPV_ARGS(&client_)));
  }

  HWND Handle() { return AsWin32(*window_).Handle(); }
  // These indices are zero-based: PageTab(1) is the tab that MSAA names as child 2 of the list.
  FakeNode& PageTab(int index) { return *root_.children[0]->children[static_cast<std::size_t>(index)]; }
  FakeNode& CheckBox() { return *root_.children[1]->children[0]; }
  FakeNode& Button() { return *root_.children[1]->children[1]; }

  // MSAA locations and hit tests use screen coordinates, so positions in the window are converted
  // before they are compared or passed in.
  POINT OnScreen(int x, int y) {
    POINT point{x, y};
    ClientToScreen(Handle(), &point);
    return point;
  }

  // Members are destroyed in reverse order of declaration: client_ is released first, then the
  // window, then the tree it reads.
  FakeNode root_{AccessibleRole::Window, "Тарвель. Zaze", Rect{0, 0, 300, 200}};
  RecordingEvents events_;
  std::unique_ptr<toolkit::platform::Window> window_;
  ComPtr<IAccessible> client_;
};

TEST_F(Accessibility, TheClientAreaIsTheTreesRootWithItsChildrenInOrder) {
  // The client object takes its name from the root node, and child positions 1 and 2 follow the
  // order of root_.children. Position 3 is past the end and yields null.
  EXPECT_EQ(RoleOf(client_.Get()), ROLE_SYSTEM_CLIENT);
  EXPECT_EQ(NameOf(client_.Get()), L"Тарвель. Zaze");
  LONG count = 0;
  ASSERT_HRESULT_SUCCEEDED(client_->get_accChildCount(&count));
  EXPECT_EQ(count, 2);
  EXPECT_EQ(RoleOf(ChildOf(client_.Get(), 1).Get()), ROLE_SYSTEM_PAGETABLIST);
  EXPECT_EQ(RoleOf(ChildOf(client_.Get(), 2).Get()), ROLE_SYSTEM_PANE);
  EXPECT_EQ(ChildOf(client_.Get(), 3), nullptr);

  // Above the root: the window's frame, as Windows presents it, which names the window.
  ComPtr<IDispatch> frame;
  // The client area's parent is a system object for the window, and WindowFromAccessibleObject
  // must lead back to the same handle.
  ASSERT_HRESULT_SUCCEEDED(client_->get_accParent(&frame));
  HWND window = nullptr;
  ASSERT_HRESULT_SUCCEEDED(WindowFromAccessibleObject(AsAccessible(frame.Get()).Get(), &window));
  EXPECT_EQ(window, Handle());
}

// ControlCase holds one control's expected answers. state is compared as a whole value, so any
// extra or missing bit fails the case.
struct ControlCase {
  const char* name;
  std::vector<LONG> path;  // child positions from the root, from 1
  LONG role;
  std::wstring accessibleName;
  LONG state;
  Rect bounds;
  std::wstring defaultAction;
  std::wstring description;
};

// The default action text follows the node's action: Select gives "Switch", Press gives "Press",
// Toggle on a checked box gives "Uncheck", and None gives "". FOCUSED appears only on the check
// box, whose node is focused while the window holds the keyboard focus.
const ControlCase kControls[] = {
    {"PageTab", {1, 1}, ROLE_SYSTEM_PAGETAB, L"1",
     STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_SELECTED, Rect{3, 180, 11, 188}, L"Switch", L""},
    {"OtherPageTab", {1, 2}, ROLE_SYSTEM_PAGETAB, L"2", STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE,
     Rect{13, 180, 21, 188}, L"Switch", L""},
    {"CheckBox", {2, 1}, ROLE_SYSTEM_CHECKBUTTON, L"Правильный ответ",
     STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED | STATE_SYSTEM_CHECKED, Rect{0, 100, 137, 124}, L"Uncheck", L"Zaze"},
    {"Button", {2, 2}, ROLE_SYSTEM_PUSHBUTTON, L"Следующий", STATE_SYSTEM_FOCUSABLE, Rect{137, 100, 217, 124},
     L"Press", L""},
    {"PageTabList", {1}, ROLE_SYSTEM_PAGETABLIST, L"", 0, Rect{0, 0, 300, 200}, L"", L""},
};

class AccessibleControls : public Accessibility, public testing::WithParamInterface<ControlCase> {};

TEST_P(AccessibleControls, TellTheirRoleNameStateActionDescriptionAndPlaceOnTheScreen) {
  // The check box reports FOCUSED only while the window has the keyboard focus, as the Elsewhere
  // focus cases show.
  SetFocus(Handle());
  ComPtr<IAccessible> object = client_;
  // If any step finds no child, every later step yields null too, so one ASSERT catches a wrong
  // path at any depth.
  for (LONG position : GetParam().path) object = ChildOf(object.Get(), position);
  ASSERT_NE(object, nullptr);

  EXPECT_EQ(RoleOf(object.Get()), GetParam().role);
  EXPECT_EQ(NameOf(object.Get()), GetParam().accessibleName);
  EXPECT_EQ(StateOf(object.Get()), GetParam().state);
  EXPECT_EQ(TextOf(object.Get(), &IAccessible::get_accDefaultAction), GetParam().defaultAction);
  EXPECT_EQ(TextOf(object.Get(), &IAccessible::get_accDescription), GetParam().description);
  LONG left = 0, top = 0, width = 0, height = 0;
  ASSERT_HRESULT_SUCCEEDED(object->accLocation(&left, &top, &width, &height, kSelf));
  // The expected screen corner is the control's window position run through ClientToScreen. Width
  // and height come straight from the case's Rect.
  const POINT corner = OnScreen(GetParam().bounds.left, GetParam().bounds.top);
  EXPECT_EQ(left, corner.x);
  EXPECT_EQ(top, corner.y);
  EXPECT_EQ(width, GetParam().bounds.Width());
  EXPECT_EQ(height, GetParam().bounds.Height());
  // Its window is found through its parents, as a screen reader finds it.
  HWND window = nullptr;
  ASSERT_HRESULT_SUCCEEDED(WindowFromAccessibleObject(object.Get(), &window));
  EXPECT_EQ(window, Handle());
  // Its parent knows it as the child at its position.
  ComPtr<IDispatch> parent;
  ASSERT_HRESULT_SUCCEEDED(object->get_accParent(&parent));
  // For a top-level control such as the page tab list, the parent is the client object, and
  // position 1 of the client object leads back to it.
  EXPECT_EQ(NameOf(ChildOf(AsAccessible(parent.Get()).Get(), GetParam().path.back()).Get()),
            GetParam().accessibleName);
}

INSTANTIATE_TEST_SUITE_P(Controls, AccessibleControls, testing::ValuesIn(kControls),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Accessibility, HitTestingFindsTheDeepestControlUnderAScreenPoint) {
  VARIANT found;
  const POINT onButton = OnScreen(177, 112);
  // The answer must be exactly S_OK with an object. AsAccessible clears found, so the same VARIANT
  // can be passed to the next hit test.
  ASSERT_EQ(client_->accHitTest(onButton.x, onButton.y, &found), S_OK);
  EXPECT_EQ(NameOf(AsAccessible(found).Get()), L"Следующий");

  const POINT onPageArea = OnScreen(150, 50);
  ASSERT_EQ(client_->accHitTest(onPageArea.x, onPageArea.y, &found), S_OK);
  EXPECT_EQ(RoleOf(AsAccessible(found).Get()), ROLE_SYSTEM_PAGETABLIST);

  // x 310 lies beyond the 300-pixel client width, so no object is under the point: S_FALSE with an
  // empty VARIANT.
  const POINT outside = OnScreen(310, 50);
  EXPECT_EQ(client_->accHitTest(outside.x, outside.y, &found), S_FALSE);
  EXPECT_EQ(found.vt, VT_EMPTY);
}

TEST_F(Accessibility, TheFocusedControlIsFoundAndNeighboursAreReachable) {
  VARIANT focused;
  // The answer is the check box, the one node that SetUp marks as focused.
  ASSERT_EQ(client_->get_accFocus(&focused), S_OK);
  ComPtr<IAccessible> checkBox = AsAccessible(focused);
  EXPECT_EQ(NameOf(checkBox.Get()), L"Правильный ответ");

  VARIANT next;
  ASSERT_EQ(checkBox->accNavigate(NAVDIR_NEXT, kSelf, &next), S_OK);
  EXPECT_EQ(NameOf(AsAccessible(next).Get()), L"Следующий");
  VARIANT previous;
  // The check box is its strip's first child, so there is nothing before it and the answer is
  // S_FALSE.
  EXPECT_EQ(checkBox->accNavigate(NAVDIR_PREVIOUS, kSelf, &previous), S_FALSE);
  VARIANT first;
  // FIRSTCHILD and LASTCHILD from the client give the tab list and the strip, its two children in
  // order.
  ASSERT_EQ(client_->accNavigate(NAVDIR_FIRSTCHILD, kSelf, &first), S_OK);
  EXPECT_EQ(RoleOf(AsAccessible(first).Get()), ROLE_SYSTEM_PAGETABLIST);
  VARIANT last;
  ASSERT_EQ(client_->accNavigate(NAVDIR_LASTCHILD, kSelf, &last), S_OK);
  EXPECT_EQ(RoleOf(AsAccessible(last).Get()), ROLE_SYSTEM_PANE);
}

TEST_F(Accessibility, AScreenReaderCanMoveTheKeyboardFocus) {
  ComPtr<IAccessible> button = ChildOf(ChildOf(client_.Get(), 2).Get(), 2);
  // SELFLAG_TAKEFOCUS reaches only the named node's TakeFocus. The counts show the check box,
  // which holds the focus now, is not asked.
  ASSERT_HRESULT_SUCCEEDED(button->accSelect(SELFLAG_TAKEFOCUS, kSelf));
  EXPECT_EQ(Button().focusRequests, 1);
  EXPECT_EQ(CheckBox().focusRequests, 0);
}

// answer is the HRESULT that accDoDefaultAction must return. A node whose action is None answers
// DISP_E_MEMBERNOTFOUND and is never called.
struct ActionCase {
  const char* name;
  std::vector<LONG> path;  // child positions from the root, from 1
  HRESULT answer;
};

const ActionCase kActions[] = {
    {"PageTab", {1, 2}, S_OK},
    {"CheckBox", {2, 1}, S_OK},
    {"Button", {2, 2}, S_OK},
    // A control that a click does nothing to has no action to do.
    {"PageTabList", {1}, DISP_E_MEMBERNOTFOUND},
};

class AccessibleActions : public Accessibility, public testing::WithParamInterface<ActionCase> {
 protected:
  // Steps down root_ with the same 1-based path that the COM side uses, taking one off each
  // position to index the vectors.
  FakeNode& Node() {
    FakeNode* node = &root_;
    for (LONG position : GetParam().path) node = node->children[static_cast<std::size_t>(position - 1)].get();
    return *node;
  }
};

TEST_P(AccessibleActions, DoWhatAClickDoesWhereThereIsOne) {
  ComPtr<IAccessible> object = client_;
  for (LONG position : GetParam().path) object = ChildOf(object.Get(), position);
  ASSERT_NE(object, nullptr);
  // The action is done twice, first with kSelf and then through the parent with the child's id.
  // The count goes 1 then 2. A check box is toggled twice and ends up checked again.
  EXPECT_EQ(object->accDoDefaultAction(kSelf), GetParam().answer);
  EXPECT_EQ(Node().defaultActions, GetParam().answer == S_OK ? 1 : 0);
  // Named as its parent's child, as a client may name it.
  ComPtr<IDispatch> parent;
  ASSERT_HRESULT_SUCCEEDED(object->get_accParent(&parent));
  EXPECT_EQ(AsAccessible(parent.Get())->accDoDefaultAction(ChildId(GetParam().path.back())), GetParam().answer);
  EXPECT_EQ(Node().defaultActions, GetParam().answer == S_OK ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(Controls, AccessibleActions, testing::ValuesIn(kActions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Accessibility, TheCheckBoxsActionSaysWhatItWillDo) {
  ComPtr<IAccessible> checkBox = ChildOf(ChildOf(client_.Get(), 2).Get(), 1);
  // The text is worked out from checked: "Uncheck" while ticked, "Check" once Toggle has flipped
  // it to false, and the CHECKED bit goes with it.
  EXPECT_EQ(TextOf(checkBox.Get(), &IAccessible::get_accDefaultAction), L"Uncheck");
  ASSERT_EQ(checkBox->accDoDefaultAction(kSelf), S_OK);
  EXPECT_FALSE(CheckBox().checked);
  EXPECT_EQ(TextOf(checkBox.Get(), &IAccessible::get_accDefaultAction), L"Check");
  EXPECT_EQ(StateOf(checkBox.Get()) & STATE_SYSTEM_CHECKED, 0);
}

TEST_F(Accessibility, ChoosingAPageTabAsASelectionChoosesItsPage) {
  ComPtr<IAccessible> pages = ChildOf(client_.Get(), 1);
  // Choosing tab child id 2, which is PageTab(1), as the selection does its default action without
  // asking for focus. Adding SELFLAG_TAKEFOCUS also calls TakeFocus, so both counts rise by one.
  EXPECT_EQ(pages->accSelect(SELFLAG_TAKESELECTION, ChildId(2)), S_OK);
  EXPECT_EQ(PageTab(1).defaultActions, 1);
  EXPECT_EQ(PageTab(1).focusRequests, 0);
  EXPECT_EQ(pages->accSelect(SELFLAG_TAKEFOCUS | SELFLAG_TAKESELECTION, ChildId(2)), S_OK);
  EXPECT_EQ(PageTab(1).defaultActions, 2);
  EXPECT_EQ(PageTab(1).focusRequests, 1);
  // One page is current at a time: none can be added to it or taken away.
  EXPECT_EQ(pages->accSelect(SELFLAG_ADDSELECTION, ChildId(1)), E_INVALIDARG);
  // Adding to or removing from the selection is refused with E_INVALIDARG before any action is
  // done, so the first tab's count stays 0.
  EXPECT_EQ(pages->accSelect(SELFLAG_REMOVESELECTION, ChildId(1)), E_INVALIDARG);
  EXPECT_EQ(PageTab(0).defaultActions, 0);
  // Nothing else is chosen that way.
  ComPtr<IAccessible> strip = ChildOf(client_.Get(), 2);
  // The strip's children cannot be chosen as a selection: S_FALSE, and the button's action is not
  // run.
  EXPECT_EQ(strip->accSelect(SELFLAG_TAKESELECTION, ChildId(2)), S_FALSE);
  EXPECT_EQ(Button().defaultActions, 0);
}

// Where a screen reader is told the keyboard focus is, as the window and its controls have it.
struct FocusCase {
  // One row per combination of window focus (set with SetFocus) and check box focus (its node's
  // focused flag). A control is reported as focused only when both hold. The window alone answers
  // VT_I4 CHILDID_SELF with the client FOCUSED. Without the window's focus the answer is S_FALSE,
  // whatever the node says.
  const char* name;
  bool windowHasFocus;
  bool checkBoxHasFocus;
  HRESULT answer;
  VARTYPE type;             // of the answer
  std::wstring focusedName;  // of the object answered
  LONG clientState;
  LONG checkBoxState;
};

// The check box's state without the focus bit. The FOCUSED bit is added only in the row where the
// window and the box both have the focus.
const LONG kCheckBoxState = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_CHECKED;

const FocusCase kFocusCases[] = {
    {"InAControl", true, true, S_OK, VT_DISPATCH, L"Правильный ответ", STATE_SYSTEM_FOCUSABLE,
     kCheckBoxState | STATE_SYSTEM_FOCUSED},
    // The window itself has it: the client area is what has the focus.
    {"InTheWindowAlone", true, false, S_OK, VT_I4, L"Тарвель. Zaze", STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED,
     kCheckBoxState},
    // Another window has it: the control the window would give it to is not focused now.
    {"Elsewhere", false, true, S_FALSE, VT_EMPTY, L"", STATE_SYSTEM_FOCUSABLE, kCheckBoxState},
    {"ElsewhereAndInNoControl", false, false, S_FALSE, VT_EMPTY, L"", STATE_SYSTEM_FOCUSABLE, kCheckBoxState},
};

class AccessibleFocus : public Accessibility, public testing::WithParamInterface<FocusCase> {};

TEST_P(AccessibleFocus, IsWhereTheKeyboardFocusIs) {
  CheckBox().focused = GetParam().checkBoxHasFocus;
  // SetFocus(nullptr) takes the keyboard focus away from this thread's windows. The ASSERT
  // confirms the precondition actually holds before any answer is checked.
  SetFocus(GetParam().windowHasFocus ? Handle() : nullptr);
  ASSERT_EQ(GetFocus() == Handle(), GetParam().windowHasFocus);

  VARIANT focused;
  ASSERT_EQ(client_->get_accFocus(&focused), GetParam().answer);
  ASSERT_EQ(focused.vt, GetParam().type);
  if (focused.vt == VT_I4) {
    // VT_I4 with CHILDID_SELF names the client object itself, so its own name is compared.
    EXPECT_EQ(focused.lVal, CHILDID_SELF);
    EXPECT_EQ(NameOf(client_.Get()), GetParam().focusedName);
  } else if (focused.vt == VT_DISPATCH) {
    EXPECT_EQ(NameOf(AsAccessible(focused).Get()), GetParam().focusedName);
  }
  EXPECT_EQ(StateOf(client_.Get()), GetParam().clientState);
  ComPtr<IAccessible> checkBox = ChildOf(ChildOf(client_.Get(), 2).Get(), 1);
  EXPECT_EQ(StateOf(checkBox.Get()), GetParam().checkBoxState);
  // A part of the tree without the focus has none to tell.
  ComPtr<IAccessible> pages = ChildOf(client_.Get(), 1);
  // The tab list contains no focused object in any row, so it answers S_FALSE. focused was already
  // emptied, either by AsAccessible or because a VT_I4 needs no release.
  EXPECT_EQ(pages->get_accFocus(&focused), S_FALSE);
  EXPECT_EQ(focused.vt, VT_EMPTY);
}

INSTANTIATE_TEST_SUITE_P(Focus, AccessibleFocus, testing::ValuesIn(kFocusCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Accessibility, ThePageTabsTellWhichOneIsSelected) {
  ComPtr<IAccessible> pages = ChildOf(client_.Get(), 1);
  VARIANT selected;
  ASSERT_EQ(pages->get_accSelection(&selected), S_OK);
  // The selection is read from the nodes' selected flags at each call. Changing the flags below
  // changes the next answer without any notification.
  EXPECT_EQ(NameOf(AsAccessible(selected).Get()), L"1");

  root_.children[0]->children[0]->selected = false;
  root_.children[0]->children[1]->selected = true;
  ASSERT_EQ(pages->get_accSelection(&selected), S_OK);
  EXPECT_EQ(NameOf(AsAccessible(selected).Get()), L"2");

  // The strip of controls has no selection.
  EXPECT_EQ(ChildOf(client_.Get(), 2)->get_accSelection(&selected), S_FALSE);
  EXPECT_EQ(selected.vt, VT_EMPTY);
}

// A fault in the program while it answers a screen reader fails that call and no more: nothing
// unwinds into COM, and the program hears of it as of any other fault in its handlers.
TEST_F(Accessibility, AFaultWhileAnsweringFailsTheCallInsteadOfCrossingCom) {
  // The exception is thrown by Name() while the strip answers for its child 1. The call returns
  // E_FAIL with no string, and the exception is kept for RethrowKeptHandlerError instead of
  // passing through COM.
  CheckBox().nameError = std::make_exception_ptr(std::runtime_error("the name is broken"));
  ComPtr<IAccessible> strip = ChildOf(client_.Get(), 2);
  BSTR name = nullptr;
  EXPECT_EQ(strip->get_accName(ChildId(1), &name), E_FAIL);
  EXPECT_EQ(name, nullptr);
  EXPECT_THROW(toolkit::platform::win32::RethrowKeptHandlerError(), std::runtime_error);
  // The search for the focus reads no names, and still works.
  VARIANT focused;
  // Finding the focus reads only focus flags and never Name(), so it still succeeds while the name
  // throws.
  SetFocus(Handle());
  EXPECT_EQ(client_->get_accFocus(&focused), S_OK);
  VariantClear(&focused);

  // Running out of memory is the client's to hear; the program carries on.
  CheckBox().nameError = std::make_exception_ptr(std::bad_alloc());
  // bad_alloc turns into E_OUTOFMEMORY for the client, and nothing is kept for the program to
  // rethrow.
  EXPECT_EQ(strip->get_accName(ChildId(1), &name), E_OUTOFMEMORY);
  EXPECT_NO_THROW(toolkit::platform::win32::RethrowKeptHandlerError());
  CheckBox().nameError = nullptr;
  EXPECT_EQ(NameOf(ChildOf(strip.Get(), 1).Get()), L"Правильный ответ");
}

// What a screen reader in a process of its own reads of the window (msaa_client), while this
// thread serves its calls as the program's message loop does.
struct ClientReading {
  // Holds the client process's exit code and the lines of its output file, each split at '\n'.
  DWORD exitCode = 0;
  std::vector<std::string> lines;
};

// msaa_client.exe is looked up in the test executable's folder. Its arguments are the window
// handle as a decimal integer, a quoted output file path and, optionally, the quoted name of the
// control whose default action it should do.
ClientReading ReadFromAnotherProcess(HWND window, const std::wstring& actionOn = L"") {
  wchar_t own[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, own, MAX_PATH);
  std::wstring program(own);
  program = program.substr(0, program.find_last_of(L"\\/") + 1) + L"msaa_client.exe";
  wchar_t folder[MAX_PATH] = {}, output[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, folder);
  // With 0 as the unique value, GetTempFileNameW also creates the empty file, which is deleted
  // once it has been read.
  GetTempFileNameW(folder, L"msa", 0, output);
  std::wstring command = L"\"" + program + L"\" " + std::to_wstring(reinterpret_cast<INT_PTR>(window)) + L" \"" +
                         output + L"\"";
  if (!actionOn.empty()) command += L" \"" + actionOn + L"\"";

  ClientReading reading;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  // CreateProcessW may write to the command line buffer, so it gets the string's writable data()
  // and not a copy of a literal.
  if (!CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process)) {
    ADD_FAILURE() << "msaa_client.exe does not start: error " << GetLastError();
    return reading;
  }
  const double deadline = TestPlatform().Now() + 60;
  // The client's calls into this process are served through this thread's messages, so the wait
  // pumps them instead of blocking. A plain blocking wait would leave every call unanswered until
  // the deadline, which is 60 by Now().
  TestPlatform().ProcessMessagesUntil([&] {
    return WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0 || TestPlatform().Now() > deadline;
  });
  if (WaitForSingleObject(process.hProcess, 0) != WAIT_OBJECT_0) {
    ADD_FAILURE() << "msaa_client.exe has not finished in a minute";
    // A client that is still running is ended with exit code 3, which is then read back like any
    // other exit code.
    TerminateProcess(process.hProcess, 3);
  }
  GetExitCodeProcess(process.hProcess, &reading.exitCode);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);

  // The file is read in binary mode, one byte at a time. A '\r' stays in the line, and text after
  // the last '\n' is never added to lines.
  if (std::FILE* file = _wfopen(output, L"rb")) {
    std::string line;
    for (int c; (c = std::fgetc(file)) != EOF;) {
      if (c != '\n') {
        line += static_cast<char>(c);
      } else {
        reading.lines.push_back(std::exchange(line, ""));
      }
    }
    std::fclose(file);
  }
  DeleteFileW(output);
  return reading;
}

// One object as msaa_client writes it.
std::string ObjectLine(const std::string& path, LONG role, LONG state, const std::string& name,
                       const std::string& action = "", const std::string& description = "") {
  // Fields are separated by tabs, and empty ones still keep their tab: ObjectLine("2",
  // ROLE_SYSTEM_PANE, 0, "") ends with "0" followed by three tabs and nothing else.
  return path + "\t" + std::to_string(role) + "\t" + std::to_string(state) + "\t" + name + "\t" + action + "\t" +
         description;
}

TEST_F(Accessibility, AScreenReadersProcessReadsTheWholeTreeAndTheFocus) {
  SetFocus(Handle());
  const ClientReading reading = ReadFromAnotherProcess(Handle());
  EXPECT_EQ(reading.exitCode, 0u);
  // The client writes objects depth first in child order, each path made of dotted 1-based
  // positions with "" for the root, and then a focus line holding the focused object's path.
  const std::vector<std::string> expected = {
      ObjectLine("", ROLE_SYSTEM_CLIENT, STATE_SYSTEM_FOCUSABLE, "Тарвель. Zaze"),
      ObjectLine("1", ROLE_SYSTEM_PAGETABLIST, 0, ""),
      ObjectLine("1.1", ROLE_SYSTEM_PAGETAB, STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_SELECTED,
                 "1", "Switch"),
      ObjectLine("1.2", ROLE_SYSTEM_PAGETAB, STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE, "2", "Switch"),
      ObjectLine("2", ROLE_SYSTEM_PANE, 0, ""),
      ObjectLine("2.1", ROLE_SYSTEM_CHECKBUTTON, STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED | STATE_SYSTEM_CHECKED,
                 "Правильный ответ", "Uncheck", "Zaze"),
      ObjectLine("2.2", ROLE_SYSTEM_PUSHBUTTON, STATE_SYSTEM_FOCUSABLE, "Следующий", "Press"),
      "focus\t2.1",
  };
  EXPECT_EQ(reading.lines, expected);

  // With no control focused, the window's client area itself has the focus.
  CheckBox().focused = false;
  const ClientReading unfocused = ReadFromAnotherProcess(Handle());
  ASSERT_FALSE(unfocused.lines.empty());
  // The check box no longer claims the focus, so the focus line carries an empty path, which is
  // the client object itself.
  EXPECT_EQ(unfocused.lines.back(), "focus\t");
}

TEST_F(Accessibility, AScreenReadersProcessDoesTheDefaultActions) {
  const ClientReading pressed = ReadFromAnotherProcess(Handle(), L"Следующий");
  EXPECT_EQ(pressed.exitCode, 0u);
  EXPECT_EQ(Button().defaultActions, 1);

  SetFocus(Handle());
  const ClientReading toggled = ReadFromAnotherProcess(Handle(), L"Правильный ответ");
  EXPECT_EQ(toggled.exitCode, 0u);
  EXPECT_EQ(CheckBox().defaultActions, 1);
  // What it read before the action, the box ticked, and after it: unticked, and ticking it next.
  const auto action = std::find(toggled.lines.begin(), toggled.lines.end(), "action\tПравильный ответ");
  // The action line comes after 7 object lines and the focus line, so it sits at index 8. After it
  // come the second reading's 7 objects and its focus line, which makes 9 lines from the action
  // line to the end.
  ASSERT_EQ(action - toggled.lines.begin(), 8);
  ASSERT_EQ(toggled.lines.end() - action, 9);
  // lines[5] is the check box in the first reading: root, list, two tabs, pane, then the box.
  // action[6] is the same place in the reading after the toggle.
  EXPECT_EQ(toggled.lines[5], ObjectLine("2.1", ROLE_SYSTEM_CHECKBUTTON,
                                         STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED | STATE_SYSTEM_CHECKED,
                                         "Правильный ответ", "Uncheck", "Zaze"));
  EXPECT_EQ(action[6], ObjectLine("2.1", ROLE_SYSTEM_CHECKBUTTON, STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED,
                                  "Правильный ответ", "Check", "Zaze"));
}

struct EventCase {
  const char* name;
  AccessibleChange change;
  DWORD winEvent;
};

// Each AccessibleChange the window is told about must come out as exactly one WinEvent of the
// listed kind.
const EventCase kEvents[] = {
    {"Structure", AccessibleChange::Structure, EVENT_OBJECT_REORDER},
    {"Name", AccessibleChange::Name, EVENT_OBJECT_NAMECHANGE},
    {"State", AccessibleChange::State, EVENT_OBJECT_STATECHANGE},
    {"Focus", AccessibleChange::Focus, EVENT_OBJECT_FOCUS},
    // Readers speak a focused object's new description: the answer the check box reveals.
    {"Description", AccessibleChange::Description, EVENT_OBJECT_DESCRIPTIONCHANGE},
};

struct SeenEvent {
  DWORD event;
  HWND window;
  LONG object;
  LONG child;
};
// The WinEvent callback is a plain function with no user pointer, so it records into this global,
// which each test clears before it sets its hook.
std::vector<SeenEvent> seenEvents;

// Out-of-context WinEvent callbacks run on the thread that set the hook, and only while it handles
// messages, so events arrive while the test is pumping.
void CALLBACK NoteEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD) {
  seenEvents.push_back({event, window, object, child});
}

class AccessibilityEvents : public Accessibility, public testing::WithParamInterface<EventCase> {};

TEST_P(AccessibilityEvents, NameTheChangedNodeSoThatAClientCanReachIt) {
  seenEvents.clear();
  // The hook covers one event kind, from this process and any of its threads.
  HWINEVENTHOOK hook = SetWinEventHook(GetParam().winEvent, GetParam().winEvent, nullptr, NoteEvent,
                                       GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
  ASSERT_NE(hook, nullptr);
  window_->NotifyAccessibility(CheckBox(), GetParam().change);
  const double deadline = TestPlatform().Now() + 5;
  // Waits up to 5 by Now() for the first event, then the hook is removed. The ASSERT on size then
  // demands exactly one event.
  TestPlatform().ProcessMessagesUntil([&] { return !seenEvents.empty() || TestPlatform().Now() > deadline; });
  UnhookWinEvent(hook);

  ASSERT_EQ(seenEvents.size(), 1u);
  EXPECT_EQ(seenEvents[0].event, GetParam().winEvent);
  EXPECT_EQ(seenEvents[0].window, Handle());
  ComPtr<IAccessible> source;
  VARIANT child;
  VariantInit(&child);
  // Resolving the window, object and child ids back through AccessibleObjectFromEvent shows that
  // the event names a node a client can reach and read.
  ASSERT_HRESULT_SUCCEEDED(
      AccessibleObjectFromEvent(Handle(), seenEvents[0].object, seenEvents[0].child, &source, &child));
  BSTR name = nullptr;
  ASSERT_HRESULT_SUCCEEDED(source->get_accName(child, &name));
  EXPECT_EQ(std::wstring(name, SysStringLen(name)), L"Правильный ответ");
  SysFreeString(name);
}

INSTANTIATE_TEST_SUITE_P(Changes, AccessibilityEvents, testing::ValuesIn(kEvents),
                         [](const auto& info) { return std::string(info.param.name); });

// When the page changes, the tab that has become the current one is the selection of its
// list, and each tab's selected state may have changed.
TEST_F(Accessibility, ANewCurrentPageTabIsAnnouncedAsTheSelection) {
  // The flags are changed before notifying, so states read back while handling the events already
  // show tab "2" as the selected one.
  PageTab(0).selected = false;
  PageTab(1).selected = true;
  seenEvents.clear();
  // The hook covers every event constant from EVENT_OBJECT_SELECTION to EVENT_OBJECT_STATECHANGE,
  // so other events can arrive too. Only the toolkit's own are kept below.
  HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_SELECTION, EVENT_OBJECT_STATECHANGE, nullptr, NoteEvent,
                                       GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
  ASSERT_NE(hook, nullptr);
  window_->NotifyAccessibility(PageTab(1), AccessibleChange::Selection);
  // The toolkit's own, which name their nodes by negative ids.
  const auto ours = [] {
    std::vector<SeenEvent> events;
    for (const SeenEvent& event : seenEvents) {
      if (event.child < 0) events.push_back(event);
    }
    return events;
  };
  const double deadline = TestPlatform().Now() + 5;
  // After three of the toolkit's events have arrived, the remaining messages are still handled, so
  // any extra event is caught by the exact comparison below.
  TestPlatform().ProcessMessagesUntil([&] { return ours().size() >= 3 || TestPlatform().Now() > deadline; });
  TestPlatform().ProcessPendingMessages();
  UnhookWinEvent(hook);

  std::vector<std::pair<DWORD, std::wstring>> named;
  for (const SeenEvent& event : ours()) {
    ComPtr<IAccessible> source;
    VARIANT child;
    VariantInit(&child);
    ASSERT_HRESULT_SUCCEEDED(AccessibleObjectFromEvent(event.window, event.object, event.child, &source, &child));
    BSTR name = nullptr;
    ASSERT_HRESULT_SUCCEEDED(source->get_accName(child, &name));
    named.emplace_back(event.event, std::wstring(name, SysStringLen(name)));
    SysFreeString(name);
    VARIANT state;
    VariantInit(&state);
    ASSERT_HRESULT_SUCCEEDED(source->get_accState(child, &state));
    // The state is read now, not when the event was raised: only the tab named "2" must be
    // selected.
    EXPECT_EQ((state.lVal & STATE_SYSTEM_SELECTED) != 0, named.back().second == L"2");
  }
  // The selection names the new tab first, followed by state changes for the old tab and then the
  // new one.
  const std::vector<std::pair<DWORD, std::wstring>> expected = {
      {EVENT_OBJECT_SELECTION, L"2"}, {EVENT_OBJECT_STATECHANGE, L"1"}, {EVENT_OBJECT_STATECHANGE, L"2"}};
  EXPECT_EQ(named, expected);
}

TEST_F(Accessibility, AControlThatHasLeftTheTreeNoLongerAnswers) {
  ComPtr<IAccessible> button = ChildOf(ChildOf(client_.Get(), 2).Get(), 2);
  ASSERT_EQ(NameOf(button.Get()), L"Следующий");
  // pop_back destroys the button node while the test still holds the COM object made for it.
  root_.children[1]->children.pop_back();

  BSTR name = nullptr;
  // The object no longer reaches a node, so its calls fail and give no string. Its parent now has
  // one child, so position 2 yields null.
  EXPECT_TRUE(FAILED(button->get_accName(kSelf, &name)));
  EXPECT_EQ(name, nullptr);
  LONG count = 0;
  EXPECT_TRUE(FAILED(button->get_accChildCount(&count)));
  EXPECT_EQ(ChildOf(ChildOf(client_.Get(), 2).Get(), 2), nullptr);
}

TEST_F(Accessibility, ObjectsOutlivingTheirWindowSayTheyAreDisconnected) {
  ComPtr<IAccessible> checkBox = ChildOf(ChildOf(client_.Get(), 2).Get(), 1);
  // Destroying the window leaves the client and the check box objects alive in the test. Both then
  // answer RPC_E_DISCONNECTED.
  window_.reset();
  LONG count = 0;
  EXPECT_EQ(checkBox->get_accChildCount(&count), RPC_E_DISCONNECTED);
  EXPECT_EQ(client_->get_accChildCount(&count), RPC_E_DISCONNECTED);
}

// No accessibleRoot is set, so the client object is the one Windows provides by default: role
// CLIENT and no children. count starts at -1 so that a call which never writes it cannot pass.
TEST(AccessibilityWithoutATree, WindowsAnswersForTheClientArea) {
  RecordingEvents events;
  auto window = TestPlatform().CreateWindow(events);
  ComPtr<IAccessible> client;
  ASSERT_HRESULT_SUCCEEDED(AccessibleObjectFromWindow(AsWin32(*window).Handle(), OBJID_CLIENT, IID_PPV_ARGS(&client)));
  EXPECT_EQ(RoleOf(client.Get()), ROLE_SYSTEM_CLIENT);
  LONG count = -1;
  ASSERT_HRESULT_SUCCEEDED(client->get_accChildCount(&count));
  EXPECT_EQ(count, 0);
}

}  // namespace
}  // namespace lumivor::win32_tests
