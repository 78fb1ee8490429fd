/*
 * Sends a window's accessibility tree to the page in one pass of begin, nodes and end. Update runs
 * a pass only after something marked the mirror stale; Mirror walks the tree depth first, giving
 * each node its lasting id and sending it with its parent's id, bounds and state bits. Find maps
 * the page's ids back to the nodes of the last pass.
 */
#include "toolkit/platform/web/accessibility_mirror.h"

#include <string>

#include "toolkit/platform/web/page_api.h"

namespace toolkit::platform::web {
namespace {

// The states the page reads from a node's flags; see page_accessibility.js.
constexpr int kFocusable = 1;
constexpr int kCheckable = 2;
// Bits combine: a checked check box sends 2 | 4 = 6.
constexpr int kChecked = 4;
constexpr int kSelected = 8;

int States(const AccessibleNode& node) {
  return (node.IsFocusable() ? kFocusable : 0) | (node.IsCheckable() ? kCheckable : 0) |
         (node.IsChecked() ? kChecked : 0) | (node.IsSelected() ? kSelected : 0);
}

}  // namespace

void AccessibilityMirror::Update(AccessibleNode& root) {
  // stale_ starts true, so the first Update always makes a pass.
  if (!stale_) return;
  stale_ = false;
  // Cleared so that Find answers null for nodes no longer in the tree.
  mirrored_.clear();
  Pass pass;
  lumivor_mirror_begin(window_);
  Mirror(root, 0, pass);
  // The described node was not reached, or its description is empty: the live region is emptied
  // and the node let go, so the same words said later are news again.
  if (pass.spoken.empty()) described_ = nullptr;
  lumivor_mirror_end(window_, pass.focused, pass.spoken.data(), static_cast<int>(pass.spoken.size()));
}

AccessibleNode* AccessibilityMirror::Find(int id) const {
  const auto found = mirrored_.find(id);
  return found == mirrored_.end() ? nullptr : found->second;
}

int AccessibilityMirror::IdOf(AccessibleNode& node) {
  // Nodes live as long as their window, so each keeps its id, and its element, for good.
  return ids_.try_emplace(&node, static_cast<int>(ids_.size()) + 1).first->second;
}

void AccessibilityMirror::Mirror(AccessibleNode& node, int parent, Pass& pass) {
  const int id = IdOf(node);
  mirrored_[id] = &node;
  // Were several nodes focused, the last in depth-first order would be sent.
  if (node.IsFocused()) pass.focused = id;
  const std::string name = node.Name();
  const std::string description = node.Description();
  if (&node == described_) pass.spoken = description;
  const Rect bounds = node.BoundsInWindow();
  lumivor_mirror_node(id, parent, static_cast<int>(node.Role()), name.data(), static_cast<int>(name.size()), bounds.left,
                      bounds.top, bounds.Width(), bounds.Height(), States(node), description.data(),
                      static_cast<int>(description.size()));
  for (int index = 0; index < node.AccessibleChildCount(); ++index) {
    if (AccessibleNode* child = node.AccessibleChild(index)) Mirror(*child, id, pass);
  }
}

}  // namespace toolkit::platform::web
