/*
 * Joins one page canvas to the toolkit. The constructor creates the canvas and takes the
 * viewport's size; Deliver turns each page event into the toolkit's pointer, touch, key,
 * activation or accessibility calls; Refresh, once a round, reports a new size, paints what is
 * invalid and mirrors the tree. A size arrives in two steps: FollowViewport records it and marks
 * painting and mirroring stale, and ReportSize tells the toolkit only when it differs from the
 * size last laid out for.
 */
#include "toolkit/platform/web/web_window.h"

#include <array>
#include <string>

#include "toolkit/platform/web/decoding_pass.h"
#include "toolkit/platform/web/key_input.h"
#include "toolkit/platform/web/page_api.h"
#include "toolkit/platform/web/web_canvas.h"

namespace toolkit::platform::web {
namespace {

std::optional<TouchPhase> TouchPhaseOf(PageEventKind kind) {
  switch (kind) {
    case PageEventKind::PointerDown:
      return TouchPhase::Down;
    case PageEventKind::PointerMove:
      return TouchPhase::Move;
    case PageEventKind::PointerUp:
      return TouchPhase::Up;
    case PageEventKind::PointerCancel:
      return TouchPhase::Cancel;
    // Only the four pointer kinds have a touch phase.
    default:
      return std::nullopt;
  }
}

}  // namespace

WebWindow::WebWindow(WindowEvents& events, int id) : events_(events), id_(id), mouse_(events), mirror_(id) {
  lumivor_window_create(id_);
  std::array<double, 3> viewport{};
  // Writes width and height in CSS pixels, then the device pixel ratio, into the three slots.
  lumivor_viewport(viewport.data());
  FollowViewport(static_cast<int>(viewport[0]), static_cast<int>(viewport[1]), viewport[2]);
}

WebWindow::~WebWindow() {
  lumivor_window_destroy(id_);
  // Called after the canvas is gone.
  if (onDestroyed_) onDestroyed_();
}

void WebWindow::SetCaption(std::string_view caption) {
  lumivor_set_caption(caption.data(), static_cast<int>(caption.size()));
}

void WebWindow::SetClientSize(int width, int height) {
  // The toolkit lays itself out for the size it asked for; the next round corrects it.
  laidOutWidth_ = width;
  laidOutHeight_ = height;
}

void WebWindow::Show() {
  // A second Show does nothing.
  if (visible_) return;
  visible_ = true;
  // Reported first, so the first paint is laid out for the viewport's real size.
  ReportSize();
  // Painted before it is shown, so that the page never shows an empty window; mirrored once
  // shown, since the page gives no hidden element the focus.
  Paint();
  lumivor_window_show(id_);
  mirror_.Changed();
  Mirror();
}

void WebWindow::Update() {
  // Paints only; mirroring waits for Refresh.
  if (visible_ && invalid_) Paint();
}

void WebWindow::NotifyAccessibility(AccessibleNode& node, AccessibleChange change) {
  if (change == AccessibleChange::Description) {
    // Sent apart so that the live region says the new description.
    mirror_.DescriptionChanged(node);
  } else {
    mirror_.Changed();
  }
}

void WebWindow::Refresh() {
  ReportSize();
  // A hidden window still hears of its size.
  if (!visible_) return;
  if (invalid_) Paint();
  Mirror();
}

void WebWindow::Mirror() {
  if (AccessibleNode* root = events_.AccessibleRoot()) mirror_.Update(*root);
}

void WebWindow::FollowViewport(int width, int height, double ratio) {
  // An unchanged size and ratio neither repaints nor remirrors.
  if (width == width_ && height == height_ && ratio == scale_.ratio) return;
  // A negative size clamps to 0, and a ratio of 0 or less becomes 1.
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  scale_.ratio = ratio > 0 ? ratio : 1;
  invalid_ = true;
  mirror_.Changed();
}

void WebWindow::ReportSize() {
  if (width_ == laidOutWidth_ && height_ == laidOutHeight_) return;
  laidOutWidth_ = width_;
  laidOutHeight_ = height_;
  events_.Resized(width_, height_);
}

void WebWindow::Paint() {
  // Cleared before painting, so an Invalidate during the paint keeps the window invalid for the
  // next round.
  invalid_ = false;
  DecodingPass decoding;
  // Pictures are decoded in a pass of their own before the frame begins, since decoding waits for
  // the browser and a frame drawn without waiting is shown whole.
  events_.Paint(decoding);
  lumivor_canvas_begin(id_, scale_.ToDevice(width_), scale_.ToDevice(height_), width_, height_);
  WebCanvas canvas(scale_);
  events_.Paint(canvas);
  lumivor_canvas_end(id_);
}

void WebWindow::Deliver(const PageEvent& event) {
  switch (event.kind) {
    case PageEventKind::Resize:
      // A resize carries the viewport's width in x and height in y.
      FollowViewport(static_cast<int>(event.x), static_cast<int>(event.y), event.ratio);
      ReportSize();
      return;
    case PageEventKind::PointerDown:
    case PageEventKind::PointerMove:
    case PageEventKind::PointerUp:
    case PageEventKind::PointerCancel:
      DeliverPointer(event);
      return;
    case PageEventKind::PointerLeave:
      if (event.pointer == PointerKind::Mouse) mouse_.Left();
      return;
    case PageEventKind::KeyDown:
      DeliverKey(event);
      return;
    case PageEventKind::Activated:
    case PageEventKind::Deactivated:
      events_.ActiveChanged(event.kind == PageEventKind::Activated);
      return;
    case PageEventKind::AccessibleFocus:
      // Only a node of the last pass that can take the focus is given it; other ids are ignored.
      if (AccessibleNode* node = mirror_.Find(event.node); node != nullptr && node->IsFocusable()) node->TakeFocus();
      return;
    case PageEventKind::AccessibleClick:
      // A screen reader's activation is the control's default action: what a click does, the
      // focus it gives included.
      if (AccessibleNode* node = mirror_.Find(event.node)) node->DoDefaultAction();
      return;
  }
}

void WebWindow::DeliverPointer(const PageEvent& event) {
  const PointF position{event.x, event.y};
  if (event.pointer == PointerKind::Mouse) {
    // A mouse press the browser cancels goes to the tracker; a finger's cancel becomes
    // TouchPhase::Cancel below.
    if (event.kind == PageEventKind::PointerCancel) {
      mouse_.Cancelled();
    } else {
      mouse_.Report(position, event.buttons, event.time, event.kind == PageEventKind::PointerMove);
    }
    return;
  }
  // A pen in the air is no contact.
  if (event.kind == PageEventKind::PointerMove && event.buttons == 0) return;
  // Touches and pen contacts are told apart by pointerId.
  if (const auto phase = TouchPhaseOf(event.kind)) events_.Touch(*phase, event.pointerId, position);
}

void WebWindow::DeliverKey(const PageEvent& event) {
  const std::optional<KeyStroke> stroke = TranslateKey(event.key, event.modifiers);
  // Keys TranslateKey does not know are dropped; a typed character follows its KeyDown with the
  // same modifiers.
  if (!stroke) return;
  events_.KeyDown(stroke->key, stroke->modifiers);
  if (stroke->typed) events_.CharTyped(*stroke->typed, stroke->modifiers);
}

}  // namespace toolkit::platform::web
