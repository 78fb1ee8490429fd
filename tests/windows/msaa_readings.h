#pragma once

#include <optional>
#include <string>
#include <vector>

// The Windows program's window as a screen reader reads it through MSAA, from a process of its
// own: msaa_client.exe of the 64-bit Windows build, run beside the program in its Wine prefix.
namespace e2e {

// Roles and states as MSAA numbers them.
namespace msaa {
inline constexpr long kRoleClient = 0x0A;
inline constexpr long kRoleStaticText = 0x29;
inline constexpr long kRolePushButton = 0x2B;
inline constexpr long kRoleCheckButton = 0x2C;
inline constexpr long kRolePageTab = 0x25;
inline constexpr long kRolePageTabList = 0x3C;

inline constexpr long kStateSelected = 0x2;
inline constexpr long kStateFocused = 0x4;
inline constexpr long kStateChecked = 0x10;
inline constexpr long kStateFocusable = 0x100000;
inline constexpr long kStateSelectable = 0x200000;
}  // namespace msaa

// One object of the window's client area, the area itself at the path "", its children at
// "1", "2", …, theirs at "1.1" and so on.
struct MsaaObject {
  std::string path;
  long role = 0;
  long state = 0;
  std::string name;
  std::string defaultAction;
  std::string description;

  bool has(long flag) const { return (state & flag) != 0; }
};

// The whole tree at one moment, depth first, and the path of the object that get_accFocus
// answered: "" for the client area itself, "none" when there was none.
struct MsaaReading {
  std::vector<MsaaObject> objects;
  std::string focus;

  // The first object with `role`, and `name` where one is given.
  std::optional<MsaaObject> find(long role, const std::optional<std::string>& name = std::nullopt) const;
  std::vector<MsaaObject> all(long role) const;
};

struct MsaaSession {
  int exitCode = -1;
  // The readings, the first before any action and one after each.
  std::vector<MsaaReading> readings;
  // The calls that failed, as the client names them.
  std::vector<std::string> failures;
};

// Runs the client (LUMIVOR_MSAA_CLIENT, through LUMIVOR_LAUNCHER) against the window captioned
// `caption`: it reads the tree, then for each name in `actions` does the default action of the
// first object of that name and reads the tree again.
MsaaSession readThroughMsaa(const std::string& caption, const std::vector<std::string>& actions);

}  // namespace e2e
