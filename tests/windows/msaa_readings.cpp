/*
 * Runs the MSAA client as a process of its own and turns the file it writes into a session.
 * readThroughMsaa builds the command, runs it under Wine and hands the file to parse, which splits
 * each line at its tabs. A line is an object, a "focus" line, a "failed" line, or an "action" line
 * that starts the next reading; find and all then search one reading's objects in the order they
 * were written.
 */
#include "tests/windows/msaa_readings.h"

#include "tests/e2e/environment.h"
#include "tests/e2e/process.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace e2e {
namespace {

// Splits at each tab and keeps empty fields: "a\t\tb" gives "a", "", "b", and a line with no tab,
// an empty one included, gives one field, so parts[0] always exists.
std::vector<std::string> fields(const std::string& line) {
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  for (std::string::size_type tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
    parts.push_back(line.substr(start, tab - start));
  parts.push_back(line.substr(start));
  return parts;
}

MsaaObject objectFrom(const std::vector<std::string>& parts) {
  // Six fields: path, role, state, name, default action, description; std::stol throws on a role
  // or state that does not start with a number.
  if (parts.size() != 6) throw std::runtime_error("not an object: " + parts.front());
  return {parts[0], std::stol(parts[1]), std::stol(parts[2]), parts[3], parts[4], parts[5]};
}

MsaaSession parse(std::istream& output) {
  MsaaSession session;
  // A reading exists before any line, so n "action" lines give n + 1 readings, and an empty output
  // gives one empty reading.
  session.readings.emplace_back();
  for (std::string line; std::getline(output, line);) {
    const std::vector<std::string> parts = fields(line);
    if (parts[0] == "failed") {
      session.failures.push_back(parts.at(1));
    } else if (parts[0] == "action") {
      session.readings.emplace_back();
    } else if (parts[0] == "focus") {
      session.readings.back().focus = parts.at(1);
    } else {
      session.readings.back().objects.push_back(objectFrom(parts));
    }
  }
  return session;
}

}  // namespace

std::optional<MsaaObject> MsaaReading::find(long role, const std::optional<std::string>& name) const {
  // With no name given, any name matches; the first object in written order wins.
  for (const MsaaObject& object : objects)
    if (object.role == role && (!name || object.name == *name)) return object;
  return std::nullopt;
}

std::vector<MsaaObject> MsaaReading::all(long role) const {
  std::vector<MsaaObject> found;
  for (const MsaaObject& object : objects)
    if (object.role == role) found.push_back(object);
  return found;
}

MsaaSession readThroughMsaa(const std::string& caption, const std::vector<std::string>& actions) {
  // The process id keeps two test processes from sharing the file; Wine sees it as Z: followed by
  // the Unix path.
  const std::filesystem::path output =
      std::filesystem::temp_directory_path() / ("msaa-reading-" + std::to_string(getpid()) + ".txt");
  // Wine's drive Z: is the root of the file system.
  std::vector<std::string> command = {
      requiredEnvironment("LUMIVOR_LAUNCHER", "the Wine loader"),
      requiredEnvironment("LUMIVOR_MSAA_CLIENT", "the screen reader's client, msaa_client.exe"), caption,
      "Z:" + output.string()};
  command.insert(command.end(), actions.begin(), actions.end());
  // Wine reads the command line in the locale's encoding: the captions and names are UTF-8.
  const int exitCode = runCommand(command, {"LC_ALL=C.UTF-8"}).exitCode;

  // A file that was never written reads as empty: one empty reading and no failures.
  std::ifstream file(output, std::ios::binary);
  MsaaSession session = parse(file);
  session.exitCode = exitCode;
  std::filesystem::remove(output);
  return session;
}

}  // namespace e2e
