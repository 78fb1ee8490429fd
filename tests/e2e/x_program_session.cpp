/*
 * Runs the program under test as a child process on an X display and drives it with xdotool,
 * xwininfo, xprop and x_input. The constructor starts the program, polls for its first visible
 * window, reads the screen size and waits until the window manager frames the window. If a
 * launcher exits with 127, the program is started once more. Positions given to the input methods
 * are relative to the client area, whose screen rectangle is read again with xwininfo on every
 * call, so a window that moved between calls is followed. Actions the window manager carries out
 * (resize, minimise, restore, focus) are followed by polling until their effect can be seen.
 */
#include "x_program_session.h"

#include "screen_capture.h"
#include "tests/e2e/environment.h"
#include "x_input.h"

#include <cstdlib>
#include <functional>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace e2e {
namespace {

using namespace std::chrono_literals;

// Bounds the wait for the window to appear, to be framed and to take the keyboard focus.
constexpr auto kStartTimeout = 15s;
// Bounds the wait for resize, minimise and restore to take effect.
constexpr auto kWindowManagerTimeout = 5s;
constexpr auto kPollInterval = 30ms;

// Polls `condition` until it holds; throws with `failure` after `timeout`.
void waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout,
               const std::string& failure) {
  // A condition that already holds returns without sleeping. After the sleep that crosses the
  // deadline, the condition is tested once more before the wait fails.
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= deadline) throw std::runtime_error(failure);
    std::this_thread::sleep_for(kPollInterval);
  }
}

std::string programPath() { return requiredEnvironment("LUMIVOR_PROGRAM", "the program under test"); }

// LUMIVOR_LAUNCHER (`wine` for the Windows build), or nothing when unset.
const char* launcher() {
  const char* command = std::getenv("LUMIVOR_LAUNCHER");
  // An empty value counts as unset, the same as a missing one.
  return command != nullptr && *command != '\0' ? command : nullptr;
}

// The command that starts the program: the program itself, or the launcher
// with the program as its argument.
std::vector<std::string> programCommand() {
  // With LUMIVOR_LAUNCHER=wine the command is {"wine", program}.
  if (const char* command = launcher()) return {command, programPath()};
  return {programPath()};
}

// The exit code of a launcher that could not start the program at all: Wine's loader does so
// now and then ("Inconsistency detected by ld.so"). The program itself never ends with it.
constexpr int kLauncherCouldNotStart = 127;

ChildProcess startProgram(EnvironmentOverrides environment) {
  // Every start, the restart in findWindow included, first parks the pointer at the screen's
  // corner.
  x_input::movePointer({0, 0});
  // QT_QPA_PLATFORM=xcb goes at the front, ahead of the caller's overrides.
  environment.insert(environment.begin(), "QT_QPA_PLATFORM=xcb");
  return ChildProcess(programCommand(), environment);
}

QRect screenRect() {
  std::istringstream size(runChecked({"xdotool", "getdisplaygeometry"}));
  int width = 0, height = 0;
  // "1920 1080" gives 1920x1080. If the output cannot be parsed, both stay 0.
  size >> width >> height;
  return {0, 0, width, height};
}

int numberAfter(const std::string& text, const std::string& label) {
  std::smatch match;
  // Matches the label, optional whitespace and a possibly negative integer: "Absolute upper-left
  // X:  -3" gives -3.
  if (!std::regex_search(text, match, std::regex(label + R"(\s*(-?\d+))")))
    throw std::runtime_error("no \"" + label + "\" in:\n" + text);
  return std::stoi(match[1]);
}

std::string parentOf(const std::string& windowId) {
  const auto tree = runChecked({"xwininfo", "-tree", "-id", windowId});
  std::smatch match;
  if (!std::regex_search(tree, match, std::regex(R"(Parent window id: (0x[0-9a-f]+))")))
    throw std::runtime_error("no parent window in:\n" + tree);
  // The parent id comes back in hex, as xwininfo prints it, and is taken to be the window
  // manager's frame.
  return match[1];
}

std::vector<std::string> words(const std::string& text) {
  std::istringstream stream(text);
  std::vector<std::string> result;
  for (std::string word; stream >> word;) result.push_back(word);
  return result;
}

// _NET_FRAME_EXTENTS: left, right, top, bottom; empty until the window
// manager has framed the window.
std::vector<int> frameExtents(const std::string& windowId) {
  // runCommand, unlike runChecked, tolerates failure. A failing xprop or an unset property prints
  // no '=', which yields an empty list.
  const auto text = runCommand({"xprop", "-id", windowId, "_NET_FRAME_EXTENTS"}).output;
  std::vector<int> extents;
  const auto equals = text.find('=');
  if (equals == std::string::npos) return extents;
  std::istringstream values(text.substr(equals + 1));
  // "0, 0, 22, 4" gives {0, 0, 22, 4}; stoi skips the space after each comma.
  for (std::string value; std::getline(values, value, ',');) extents.push_back(std::stoi(value));
  return extents;
}

}  // namespace

XProgramSession::XProgramSession(const EnvironmentOverrides& environment)
    : process_(startProgram(environment)), windowId_(findWindow(environment)), screen_(screenRect()) {
  waitUntilFramed();
}

std::string XProgramSession::findWindow(const EnvironmentOverrides& environment) {
  const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
  bool startedAgain = false;
  while (std::chrono::steady_clock::now() < deadline) {
    // A launcher's exit code of 127 restarts the program at most once. Any other early exit, or a
    // second 127, throws with the exit code.
    if (process_.hasExited()) {
      const int exitCode = *process_.waitForExit(0ms);
      if (exitCode == kLauncherCouldNotStart && launcher() != nullptr && !startedAgain) {
        startedAgain = true;
        // Replacing process_ does not reset the deadline, so the restarted program shares the 15 s
        // that remain.
        process_ = startProgram(environment);
        continue;
      }
      throw std::runtime_error("the program ended before showing its window, exit code " +
                               std::to_string(exitCode));
    }
    // The first visible window of the process is the one the session drives from here on.
    if (const auto ids = shownWindows(); !ids.empty()) return ids.front();
    std::this_thread::sleep_for(kPollInterval);
  }
  throw std::runtime_error("the program showed no window");
}

std::vector<std::string> XProgramSession::shownWindows() const {
  // When nothing matches, xdotool prints nothing, which yields an empty list.
  return words(runCommand({"xdotool", "search", "--onlyvisible", "--pid",
                           std::to_string(process_.pid())})
                   .output);
}

void XProgramSession::waitUntilFramed() const {
  // The window counts as framed once all four extents are present.
  waitUntil([&] { return frameExtents(windowId_).size() == 4; }, kStartTimeout,
            "the window manager did not frame the window");
}

std::string XProgramSession::property(const std::string& name) const {
  // xprop prints text properties as UTF-8 only in a UTF-8 locale.
  const auto text = runChecked({"xprop", "-id", windowId_, "-notype", name}, {"LC_ALL=C.UTF-8"});
  const auto first = text.find('"');
  const auto last = text.rfind('"');
  if (first == std::string::npos || last == first)
    throw std::runtime_error("no text in: " + text);
  return text.substr(first + 1, last - first - 1);
}

QRect XProgramSession::geometryOf(const std::string& windowId) const {
  const auto info = runChecked({"xwininfo", "-id", windowId});
  // Absolute coordinates place the client area on the screen whatever its nesting in the frame.
  return QRect(numberAfter(info, "Absolute upper-left X:"), numberAfter(info, "Absolute upper-left Y:"),
               numberAfter(info, "Width:"), numberAfter(info, "Height:"));
}

QRect XProgramSession::clientOnScreen() const { return geometryOf(windowId_); }

std::vector<std::pair<std::string, std::string>> XProgramSession::captions() const {
  return {{"_NET_WM_NAME", property("_NET_WM_NAME")}, {"WM_NAME", property("WM_NAME")}};
}

QSize XProgramSession::clientSize() const { return clientOnScreen().size(); }

ProgramSession::ClientArea XProgramSession::clientArea() const {
  const QRect client = clientOnScreen();
  // The part of the client area on the screen, in client coordinates. A client at (-10, 5) sized
  // 663x480 on a 1920x1080 screen gives (10, 0, 653, 480).
  return {client.size(), (client & screen_).translated(-client.topLeft())};
}

// The frame is the parent window, measured the same way as the client.
QRect XProgramSession::frameOnScreen() const { return geometryOf(parentOf(windowId_)); }

QImage XProgramSession::capture() const { return captureScreen(clientOnScreen()); }

void XProgramSession::moveTo(QPoint position) const {
  x_input::movePointer(clientOnScreen().topLeft() + position);
}

void XProgramSession::press(QPoint position, MouseButton button) const {
  x_input::pressButtonAt(clientOnScreen().topLeft() + position, button);
}

void XProgramSession::release(MouseButton button) const { x_input::releaseButton(button); }

void XProgramSession::click(QPoint position, MouseButton button, int times) const {
  x_input::clickAt(clientOnScreen().topLeft() + position, button, times);
}

void XProgramSession::drag(QPoint from, QPoint to, std::chrono::milliseconds duration) const {
  const QPoint origin = clientOnScreen().topLeft();
  x_input::drag(origin + from, origin + to, duration);
}

void XProgramSession::typeKeys(const std::string& chord) const {
  // getwindowfocus prints the id followed by a newline, which is why the newline is added to
  // windowId_ for the comparison.
  const auto focused = [&] { return runChecked({"xdotool", "getwindowfocus"}) == windowId_ + "\n"; };
  if (!focused()) {
    // Activation is requested only when the window lacks the focus, and is followed by polling
    // until the focus is seen.
    runChecked({"xdotool", "windowactivate", "--sync", windowId_});
    waitUntil(focused, kStartTimeout, "the window did not receive the keyboard focus");
  }
  x_input::typeKeys(chord);
}

void XProgramSession::clickCloseBox() const {
  // Openbox's default theme ends the title bar with the close box, whose
  // centre lies 11 pixels in from the frame's right edge, halfway down the bar.
  const QRect frame = frameOnScreen();
  // The top extent is taken as the title bar's height. at(2) throws out_of_range if the window is
  // unframed.
  const int titleBarHeight = frameExtents(windowId_).at(2);
  // A frame at (100, 50) that is 700 wide, with a top extent of 22, gives the point (789, 61).
  const QPoint closeBox{frame.x() + frame.width() - 11, frame.y() + titleBarHeight / 2};
  if (closeBox.x() < 0 || closeBox.y() < 0)
    throw std::runtime_error("the close box lies off the screen, the frame being at (" +
                             std::to_string(frame.x()) + "," + std::to_string(frame.y()) + ")");
  x_input::clickAt(closeBox, MouseButton::Left);
}

void XProgramSession::resize(QSize size) const {
  runChecked({"xdotool", "windowsize", windowId_, std::to_string(size.width()),
              std::to_string(size.height())});
  // Waits for the client size itself, so a window manager that settles on another size makes this
  // fail after 5 s.
  waitUntil([&] { return clientOnScreen().size() == size; }, kWindowManagerTimeout,
            "the window did not take the size " + std::to_string(size.width()) + "x" +
                std::to_string(size.height()));
}

bool XProgramSession::isViewable() const {
  // xwininfo reports IsViewable only while the window and all its ancestors are mapped.
  return runChecked({"xwininfo", "-id", windowId_}).find("Map State: IsViewable") !=
         std::string::npos;
}

void XProgramSession::minimize() const {
  runChecked({"xdotool", "windowminimize", windowId_});
  waitUntil([&] { return !isViewable(); }, kWindowManagerTimeout,
            "the window did not leave the screen when minimised");
}

void XProgramSession::restore() const {
  runChecked({"xdotool", "windowactivate", windowId_});
  // Openbox animates the way back, moving the mapped window across the screen.
  constexpr auto kStillFor = 150ms;
  // last starts as a null QRect, so the first viewable reading counts as a move. The wait ends
  // only after the rectangle has stayed the same for 150 ms.
  QRect last;
  auto lastMove = std::chrono::steady_clock::now();
  waitUntil(
      [&] {
        if (!isViewable()) return false;
        const auto now = std::chrono::steady_clock::now();
        if (const QRect client = clientOnScreen(); client != last) {
          last = client;
          lastMove = now;
        }
        return now - lastMove >= kStillFor;
      },
      kWindowManagerTimeout, "the window did not come back to rest when activated");
}

bool XProgramSession::isRunning() {
  // The session is running only while the process is alive and its window still exists, which
  // xwininfo's exit code 0 shows.
  return !process_.hasExited() && runCommand({"xwininfo", "-id", windowId_}).exitCode == 0;
}

std::optional<int> XProgramSession::waitForExit(std::chrono::milliseconds timeout) {
  return process_.waitForExit(timeout);
}

}  // namespace e2e
