/*
 * Runs a node script as a child process and talks to it over pipes, one compact JSON object per
 * line in each direction. The constructor waits for the script's first line and requires it to
 * report ok. call pairs send with receive and turns an answer without ok into an exception that
 * names the command. receive keeps partial reads in pending_, so bytes after a newline wait there
 * for the next answer. The destructor asks the script to quit, closes its input, waits a bounded
 * time for it to exit and only then closes its output.
 */
#include "browser_driver.h"

#include "tests/e2e/environment.h"

#include <QJsonDocument>
#include <cerrno>
#include <poll.h>
#include <stdexcept>
#include <unistd.h>

namespace e2e {
namespace {

using namespace std::chrono_literals;

// Launching a browser for the first time in a new profile takes Firefox some ten seconds here.
constexpr auto kStartTimeout = 90s;
// How long the destructor waits for the script to exit after its input is closed.
constexpr auto kQuitTimeout = 15s;

}  // namespace

BrowserDriver::BrowserDriver(const std::string& browser, const std::string& root)
    : process_({"node", requiredEnvironment("LUMIVOR_WEB_DRIVER", "the browser driver's driver.js"), "--browser",
                browser, "--root", root},
               {}, pipes_) {
  // The script's first line is its readiness report; a slow first start in a fresh profile is why
  // this wait is long.
  const QJsonObject ready = receive(kStartTimeout);
  if (!ready.value("ok").toBool())
    throw std::runtime_error("the browser driver did not start: " + ready.value("error").toString().toStdString());
}

BrowserDriver::~BrowserDriver() {
  try {
    send(QJsonObject{{"cmd", "quit"}});
  } catch (const std::exception&) {
    // A driver that takes no more commands has ended already; closing its input ends it too.
  }
  // Closing the input gives the script end-of-file, which ends it even when the quit command could
  // not be written.
  close(pipes_.toInput);
  process_.waitForExit(kQuitTimeout);
  close(pipes_.fromOutput);
}

void BrowserDriver::send(const QJsonObject& command) {
  std::string line = QJsonDocument(command).toJson(QJsonDocument::Compact).toStdString() + "\n";
  // write may take only part of the line, so the loop resumes at `written` until the whole line,
  // newline included, is out.
  for (size_t written = 0; written < line.size();) {
    const ssize_t n = write(pipes_.toInput, line.data() + written, line.size() - written);
    if (n < 0 && errno == EINTR) continue;
    // With SIGPIPE ignored, a closed pipe shows up here as an error rather than a signal, and a
    // zero-byte write is treated the same way.
    if (n <= 0) throw std::runtime_error("the browser driver takes no more commands");
    written += static_cast<size_t>(n);
  }
}

QJsonObject BrowserDriver::receive(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  size_t end;
  while ((end = pending_.find('\n')) == std::string::npos) {
    // The time left is worked out again on each pass, so the timeout bounds the whole wait for a
    // line, not each read.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd readable{pipes_.fromOutput, POLLIN, 0};
    // Once the deadline has passed, poll is skipped and the result counts as a timeout.
    const int ready = left.count() > 0 ? poll(&readable, 1, static_cast<int>(left.count())) : 0;
    if (ready < 0 && errno == EINTR) continue;
    if (ready == 0) throw std::runtime_error("the browser driver did not answer within " + std::to_string(timeout.count()) + " ms");
    char buffer[65536];
    const ssize_t n = read(pipes_.fromOutput, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    // A read of zero bytes is end-of-file: the script has closed its output.
    if (n <= 0) throw std::runtime_error("the browser driver ended");
    pending_.append(buffer, static_cast<size_t>(n));
  }
  const std::string line = pending_.substr(0, end);
  // Only the first line and its newline are consumed; anything read past it stays for the next
  // receive.
  pending_.erase(0, end + 1);
  QJsonParseError error;
  const QJsonDocument answer = QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
  // Unparsable text and valid JSON that is not an object, such as an array, are both reported with
  // the raw line.
  if (!answer.isObject()) throw std::runtime_error("the browser driver answered: " + line);
  return answer.object();
}

QJsonObject BrowserDriver::call(const QJsonObject& command, std::chrono::milliseconds timeout) {
  send(command);
  QJsonObject answer = receive(timeout);
  if (!answer.value("ok").toBool())
    throw std::runtime_error(command.value("cmd").toString().toStdString() + ": " +
                             answer.value("error").toString().toStdString());
  return answer;
}

}  // namespace e2e
