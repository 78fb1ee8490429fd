// A press on card 1's button or check box that the page stops hearing
// before its end: the mouse's capture, which the page loses at a move, or a
// finger, which the browser cancels. The press ends with no click: the button
// no longer looks pressed, nothing is shown or ticked, and the next press is
// a click of its own.
#include "tests/e2e/browser_program_session.h"
#include "tests/e2e/card_layout.h"
#include "tests/e2e/image_checks.h"
#include "tests/e2e/page_at_rest.h"
#include "tests/e2e/program_window.h"

#include <gtest/gtest.h>
#include <string>

namespace e2e {
namespace {

using namespace layout;

const BrowserProgramSession& browser(const ProgramWindow& window) { return window.session<BrowserProgramSession>(); }

// The page lets go of the pointer it has captured at the pointer's next move, as a script of the
// page may.
constexpr const char* kLoseCaptureAtNextMove =
    "(canvas => canvas.addEventListener('pointermove', event => canvas.releasePointerCapture(event.pointerId),"
    " {once: true}))([...document.querySelectorAll('canvas')].pop())";

// Inside the button's border, clear of its caption.
constexpr QPoint kButtonFill = kNextButton.topLeft() + QPoint(4, 4);

bool looksPressed(const QImage& shot) { return colourAt(shot, kButtonFill) == colour::kButtonPressedFill; }

struct Pointer {
  const char* name;
  void (*down)(const ProgramWindow&, QPoint);
  void (*takeAway)(const ProgramWindow&, QPoint);
  // What is left of the press after it was taken away.
  void (*end)(const ProgramWindow&);
  void (*click)(const ProgramWindow&, QPoint);
};

// The mouse stays over the control until it is released there, as in a click.
const Pointer kMouse{
    "Mouse",
    [](const ProgramWindow& w, QPoint at) {
      w.press(at);
      w.moveTo(at + QPoint(2, 0));  // the page's capture of the pointer takes hold
    },
    [](const ProgramWindow& w, QPoint at) {
      browser(w).evaluate(kLoseCaptureAtNextMove);
      w.moveTo(at + QPoint(4, 0));
      w.moveTo(at + QPoint(6, 0));  // the browser tells the page of the loss before this move
    },
    [](const ProgramWindow& w) { w.release(); },
    [](const ProgramWindow& w, QPoint at) { w.click(at); },
};

const Pointer kFinger{
    "Finger",
    [](const ProgramWindow& w, QPoint at) { browser(w).touch({at}); },
    [](const ProgramWindow& w, QPoint) { browser(w).cancelTouch(); },
    [](const ProgramWindow&) {},
    [](const ProgramWindow& w, QPoint at) {
      browser(w).touch({at});
      browser(w).touch({});
    },
};

struct Control {
  const char* name;
  QPoint at;
  bool looksPressed;  // the check box draws no pressed look
  // What its click shows.
  bool (*clicked)(const QImage&);
};

const Control kNext{"NextButton", centreOf(kNextButton), true,
                    [](const QImage& shot) { return isDotHighlighted(shot, 2); }};
const Control kBox{"CheckBox", kCheckBoxCaption, false, [](const QImage& shot) { return answerShown(shot); }};

struct CancelCase {
  Pointer pointer;
  Control control;
};
std::string nameOf(const CancelCase& c) { return std::string(c.pointer.name) + "On" + c.control.name; }
void PrintTo(const CancelCase& c, std::ostream* out) { *out << nameOf(c); }

class CancelledPress : public ::testing::TestWithParam<CancelCase> {};

TEST_P(CancelledPress, EndsWithNoClickAndTheNextPressClicks) {
  const auto& [pointer, control] = GetParam();
  ProgramWindow window{std::make_unique<BrowserProgramSession>()};
  window.captureSettled();

  pointer.down(window, control.at);
  if (control.looksPressed) {
    ASSERT_TRUE(looksPressed(window.captureSettled())) << "the press took hold";
  }
  pointer.takeAway(window, control.at);
  if (control.looksPressed) {
    EXPECT_FALSE(looksPressed(window.captureSettled())) << "the press ended as it was taken away";
  }
  pointer.end(window);
  const QImage after = window.captureSettled();
  EXPECT_TRUE(showsPageAtRest(after, 1)) << "nothing was clicked";
  EXPECT_FALSE(answerShown(after));
  EXPECT_FALSE(boxTicked(after));

  pointer.click(window, control.at);
  EXPECT_TRUE(control.clicked(window.captureSettled(control.clicked))) << "the next press is a click";
}

INSTANTIATE_TEST_SUITE_P(OnCardOne, CancelledPress,
                         ::testing::Values(CancelCase{kMouse, kNext}, CancelCase{kMouse, kBox},
                                           CancelCase{kFinger, kNext}, CancelCase{kFinger, kBox}),
                         [](const auto& info) { return nameOf(info.param); });

}  // namespace
}  // namespace e2e
