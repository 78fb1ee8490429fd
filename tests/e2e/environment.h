#pragma once

#include <string>

namespace e2e {

// The value of the environment variable `name`, which the test's command line sets; throws,
// saying that it must name `meaning`, when it is unset or empty.
std::string requiredEnvironment(const char* name, const char* meaning);

}  // namespace e2e
