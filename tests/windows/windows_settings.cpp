/*
 * Hands a Windows version, a dots-per-inch figure and themes on or off to the script
 * LUMIVOR_WINDOWS_SETTINGS names, as command-line options.
 */
#include "tests/windows/windows_settings.h"

#include "tests/e2e/environment.h"
#include "tests/e2e/process.h"

namespace e2e {

void useWindowsSettings(const std::string& version, int dotsPerInch, VisualThemes themes) {
  runChecked({requiredEnvironment("LUMIVOR_WINDOWS_SETTINGS", "scripts/wine-prefix.sh"), "--windows-version", version,
              "--dpi", std::to_string(dotsPerInch), "--themes", themes == VisualThemes::On ? "on" : "off"});
}

}  // namespace e2e
