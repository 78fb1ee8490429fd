/*
 * Reads an environment variable that must be set, treating an unset and an empty value alike as an
 * error naming what it must hold.
 */
#include "tests/e2e/environment.h"

#include <cstdlib>
#include <stdexcept>

namespace e2e {

std::string requiredEnvironment(const char* name, const char* meaning) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') throw std::runtime_error(std::string(name) + " must name " + meaning);
  return value;
}

}  // namespace e2e
