#pragma once

#include <string>
#include <unordered_map>

#include "toolkit/platform/platform.h"

namespace toolkit::platform::web {

// A window's accessibility tree as elements of the page, with ARIA roles and states, laid over
// the canvas where each control is drawn, so that screen readers read and point at the program
// as they would at a page of its own. The page's elements are brought up to date in one pass
// after the changes of a round, not once for each change.
class AccessibilityMirror {
 public:
  explicit AccessibilityMirror(int window) : window_(window) {}

  void Changed() { stale_ = true; }
  // The node's description changed: the window's live region says it after the next pass. It
  // keeps the words while they describe the node in the tree and lets them go once they do not,
  // so that the same words told again are news again.
  void DescriptionChanged(AccessibleNode& node) {
    described_ = &node;
    stale_ = true;
  }
  // Mirrors the tree below `root` unless nothing changed since the last time.
  void Update(AccessibleNode& root);
  // The node the page calls `id`, if it was in the tree when last mirrored.
  AccessibleNode* Find(int id) const;

 private:
  // What a pass finds besides the elements: the focused node (0 for none), and the words of the
  // live region.
  struct Pass {
    int focused = 0;
    std::string spoken;
  };

  int IdOf(AccessibleNode& node);
  void Mirror(AccessibleNode& node, int parent, Pass& pass);

  const int window_;
  bool stale_ = true;
  // The node whose description the live region says, if any.
  AccessibleNode* described_ = nullptr;
  std::unordered_map<const AccessibleNode*, int> ids_;
  // The nodes of the last pass, by id.
  std::unordered_map<int, AccessibleNode*> mirrored_;
};

}  // namespace toolkit::platform::web
