/*
 * Drives the web build in a browser through one BrowserDriver that all sessions of the test
 * program share. Each ProgramSession operation becomes one JSON command sent through call, which
 * throws when the driver answers without ok. The fields of the answer are turned into Qt and
 * standard types. The constructor opens the page and counts it in openSessions, so a second
 * session cannot open while one is alive. The destructor uncounts it and deletes the session's
 * screenshot file. viewport_ follows resize, while clientSize asks the page for its canvas every
 * time.
 */
#include "browser_program_session.h"

#include "tests/e2e/environment.h"

#include <QJsonArray>
#include <QJsonValue>
#include <csignal>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <unistd.h>

namespace e2e {
namespace {

using namespace std::chrono_literals;

// The page gets this long to set its shown mark, both on open and on reload. The driver call waits
// 10 s longer than the timeoutMs it sends, so an answer given at the page's limit still arrives
// before receive gives up.
constexpr auto kOpenTimeout = 60s;
// The single id that both shownWindows and windowId use for the page.
constexpr const char* kPageId = "page";

}  // namespace

std::string webBuildFolder() {
  const std::string root = requiredEnvironment("LUMIVOR_WEB_ROOT", "the web build's folder");
  // Checking for index.html reports a missing build before any browser is started.
  if (!std::filesystem::exists(std::filesystem::path(root) / "index.html"))
    throw std::runtime_error("the web build is missing: no index.html in " + root + " (`make web` builds it)");
  return root;
}

namespace {

// The one driver of the test program, started with the first session and ended with the program.
BrowserDriver& sharedDriver() {
  // A function-local static is built on the first call, exactly once even with several threads,
  // and destroyed at program exit, whose destructor sends quit. If construction throws, the next
  // call tries again.
  static const std::unique_ptr<BrowserDriver> driver = [] {
    // A driver that ends while a command is on its way must fail that command, not end the tests.
    std::signal(SIGPIPE, SIG_IGN);
    return std::make_unique<BrowserDriver>(requiredEnvironment("LUMIVOR_BROWSER", "a browser"), webBuildFolder());
  }();
  return *driver;
}

// Live sessions in this process. The constructor raises it only after the page has opened, so an
// open that throws leaves it unchanged.
int openSessions = 0;

// A point as a two-element [x, y] array, the form that the drag and touch commands take.
QJsonArray point(QPoint p) { return {p.x(), p.y()}; }

// The browser's names of the keys and modifiers of xdotool's chords.
const std::map<std::string, std::string> kKeyNames = {
    {"space", " "},        {"Return", "Enter"}, {"Tab", "Tab"},      {"Left", "ArrowLeft"},
    {"Right", "ArrowRight"}, {"Up", "ArrowUp"}, {"Down", "ArrowDown"}, {"Escape", "Escape"},
    {"F4", "F4"},
};
// Modifier words as they appear before a '+' in a chord.
const std::map<std::string, std::string> kModifierNames = {
    {"ctrl", "Control"}, {"shift", "Shift"}, {"alt", "Alt"}};

// An unknown key throws invalid_argument, quoting both the key and the whole chord.
std::string browserName(const std::map<std::string, std::string>& names, const std::string& key,
                        const std::string& chord) {
  const auto found = names.find(key);
  if (found == names.end()) throw std::invalid_argument("no browser key for \"" + key + "\" in \"" + chord + "\"");
  return found->second;
}

// Each part before a '+' is a modifier and the remainder is the key. For example, "ctrl+shift+Tab"
// gives modifiers ["Control", "Shift"] and key "Tab", and "space" gives key " " with no modifiers.
// "ctrl+" leaves an empty key, which throws.
QJsonObject keyCommand(const std::string& chord) {
  QJsonArray modifiers;
  std::string rest = chord;
  for (size_t plus; (plus = rest.find('+')) != std::string::npos; rest.erase(0, plus + 1))
    modifiers.append(QString::fromStdString(browserName(kModifierNames, rest.substr(0, plus), chord)));
  return {{"cmd", "key"},
          {"key", QString::fromStdString(browserName(kKeyNames, rest, chord))},
          {"modifiers", modifiers}};
}

// An absent or non-boolean value becomes nullopt, which keeps "not reported" apart from false.
std::optional<bool> optionalBool(const QJsonValue& value) {
  if (value.isBool()) return value.toBool();
  return std::nullopt;
}

// The path is unique per process and per session address. A later session at the same address
// reuses it, but the destructor has removed the earlier file by then.
std::string capturePathFor(const void* session) {
  return (std::filesystem::temp_directory_path() /
          ("e2e-browser-" + std::to_string(getpid()) + "-" +
           std::to_string(reinterpret_cast<std::uintptr_t>(session)) + ".png"))
      .string();
}

}  // namespace

BrowserProgramSession::BrowserProgramSession(const PageOptions& options)
    : driver_(sharedDriver()), options_(options), viewport_(options.viewport), capturePath_(capturePathFor(this)) {
  // The shared driver has already been started by the initialiser list when this check throws.
  if (openSessions > 0) throw std::logic_error("the browser shows one session at a time");
  QJsonObject open{{"cmd", "open"},
                   {"width", viewport_.width()},
                   {"height", viewport_.height()},
                   {"scale", options.deviceScale},
                   {"mobile", options.phone},
                   {"mark", QString::fromStdString(options.shownMark)},
                   {"timeoutMs", static_cast<int>(std::chrono::milliseconds(kOpenTimeout).count())}};
  // A non-empty file takes the place of the page path, and the two are never sent together.
  if (options.file.empty()) open["path"] = QString::fromStdString(options.page);
  else open["file"] = QString::fromStdString(options.file);
  driver_.call(open, kOpenTimeout + 10s);
  // Counted only after the open call returned ok.
  ++openSessions;
}

BrowserProgramSession::~BrowserProgramSession() {
  --openSessions;
  // Removing a capture that was never taken returns false rather than throwing.
  std::filesystem::remove(capturePath_);
}

// Every command sent here uses BrowserDriver::call's default timeout. open and reload call the
// driver directly to pass their own.
QJsonObject BrowserProgramSession::call(QJsonObject command) const { return driver_.call(command); }

QJsonValue BrowserProgramSession::evaluate(const std::string& expression) const {
  return call({{"cmd", "evaluate"}, {"expression", QString::fromStdString(expression)}}).value("value");
}

std::vector<std::pair<std::string, std::string>> BrowserProgramSession::captions() const {
  return {{"document.title", evaluate("document.title").toString().toStdString()}};
}

QSize BrowserProgramSession::clientSize() const {
  // A missing or non-object box means the page has no canvas to measure.
  const QJsonValue box = call({{"cmd", "windowBox"}}).value("box");
  if (!box.isObject()) throw std::runtime_error("the page shows no canvas");
  // CSS sizes can be fractional, so they are rounded to whole layout units.
  return {qRound(box["width"].toDouble()), qRound(box["height"].toDouble())};
}

ProgramSession::ClientArea BrowserProgramSession::clientArea() const {
  // The size is the canvas's own, but input reaches the whole viewport from the origin, as last
  // set by the constructor or resize.
  return {clientSize(), {QPoint(0, 0), viewport_}};
}

QImage BrowserProgramSession::capture() const {
  // The driver writes the PNG to capturePath_ and this session reads it back. Converting to RGB32
  // makes every pixel opaque.
  call({{"cmd", "screenshot"}, {"file", QString::fromStdString(capturePath_)}});
  QImage shot(QString::fromStdString(capturePath_), "PNG");
  if (shot.isNull()) throw std::runtime_error("the browser's screenshot is no PNG");
  return shot.convertToFormat(QImage::Format_RGB32);
}

void BrowserProgramSession::moveTo(QPoint position) const {
  call({{"cmd", "mouse"}, {"action", "move"}, {"x", position.x()}, {"y", position.y()}});
}

void BrowserProgramSession::press(QPoint position, MouseButton button) const {
  // press carries a position, but release does not: the button is let go wherever the pointer is.
  call({{"cmd", "mouse"}, {"action", "down"}, {"x", position.x()}, {"y", position.y()}, {"button", nameOf(button)}});
}

void BrowserProgramSession::release(MouseButton button) const {
  call({{"cmd", "mouse"}, {"action", "up"}, {"button", nameOf(button)}});
}

void BrowserProgramSession::click(QPoint position, MouseButton button, int times) const {
  // `times` is sent as the click count, so a double click is one command with count 2.
  call({{"cmd", "click"}, {"x", position.x()}, {"y", position.y()}, {"button", nameOf(button)}, {"count", times}});
}

void BrowserProgramSession::drag(QPoint from, QPoint to, std::chrono::milliseconds duration) const {
  call({{"cmd", "drag"}, {"from", point(from)}, {"to", point(to)}, {"durationMs", static_cast<int>(duration.count())}});
}

void BrowserProgramSession::swipeFinger(QPoint from, QPoint to, std::chrono::milliseconds duration) const {
  // This is the same drag command as a mouse drag, with the pointer kind set to touch.
  call({{"cmd", "drag"}, {"from", point(from)}, {"to", point(to)},
        {"durationMs", static_cast<int>(duration.count())}, {"pointer", "touch"}});
}

// The list replaces the fingers on the screen. An empty vector lifts them all.
void BrowserProgramSession::touch(const std::vector<QPoint>& fingers) const {
  QJsonArray points;
  for (const QPoint& finger : fingers) points.append(point(finger));
  call({{"cmd", "touch"}, {"points", points}});
}

// Sending an empty list with cancel set makes the browser cancel the touches instead of lifting
// them.
void BrowserProgramSession::cancelTouch() const { call({{"cmd", "touch"}, {"points", QJsonArray()}, {"cancel", true}}); }

void BrowserProgramSession::typeKeys(const std::string& chord) const { call(keyCommand(chord)); }

void BrowserProgramSession::resize(QSize size) const {
  call({{"cmd", "resize"}, {"width", size.width()}, {"height", size.height()}});
  // viewport_ changes only once the driver accepted the resize. It is mutable because resize is
  // const.
  viewport_ = size;
}

void BrowserProgramSession::minimize() const { call({{"cmd", "visibility"}, {"hidden", true}}); }

void BrowserProgramSession::restore() const { call({{"cmd", "visibility"}, {"hidden", false}}); }

// Any failure, a driver that has ended included, reads as the page not running.
bool BrowserProgramSession::isRunning() {
  try {
    return call({{"cmd", "alive"}}).value("alive").toBool();
  } catch (const std::exception&) {
    return false;
  }
}

std::vector<std::string> BrowserProgramSession::shownWindows() const {
  std::vector<std::string> windows;
  // The page is listed only while the document is visible, so minimize removes it. Dialog texts
  // follow, each prefixed "dialog: ".
  if (evaluate("document.visibilityState").toString() == "visible") windows.push_back(kPageId);
  for (const QJsonValue text : call({{"cmd", "dialogs"}}).value("texts").toArray())
    windows.push_back("dialog: " + text.toString().toStdString());
  return windows;
}

std::string BrowserProgramSession::windowId() const { return kPageId; }

std::vector<AccessibleElement> BrowserProgramSession::accessibilityTree() const {
  std::vector<AccessibleElement> elements;
  // Fields a node lacks read as undefined and so become empty strings or false, except checked and
  // selected, which become nullopt.
  for (const QJsonValue node : call({{"cmd", "accessibility"}}).value("nodes").toArray())
    elements.push_back({node["role"].toString().toStdString(), node["name"].toString().toStdString(),
                        node["description"].toString().toStdString(), optionalBool(node["checked"]),
                        optionalBool(node["selected"]), node["focused"].toBool(), node["live"].toString().toStdString()});
  return elements;
}

std::vector<ConsoleMessage> BrowserProgramSession::consoleMessages() const {
  std::vector<ConsoleMessage> messages;
  for (const QJsonValue message : call({{"cmd", "console"}}).value("messages").toArray())
    messages.push_back({message["type"].toString().toStdString(), message["text"].toString().toStdString()});
  return messages;
}

void BrowserProgramSession::waitForServiceWorker() const {
  // Anything but true, a non-boolean result included, counts as no active worker and throws.
  if (!evaluate("navigator.serviceWorker.ready.then(registration => !!registration.active)").toBool())
    throw std::runtime_error("the page has no active service worker");
}

void BrowserProgramSession::setOffline(bool offline) const { call({{"cmd", "offline"}, {"offline", offline}}); }

void BrowserProgramSession::reload() const {
  // Like the constructor, reload bypasses the session's call so it can give the driver the longer
  // wait.
  driver_.call({{"cmd", "reload"},
                {"mark", QString::fromStdString(options_.shownMark)},
                {"timeoutMs", static_cast<int>(std::chrono::milliseconds(kOpenTimeout).count())}},
               kOpenTimeout + 10s);
}

}  // namespace e2e
