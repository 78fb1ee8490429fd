// The accessibility tree of the page as the browser reports it: the window,
// the 120 page tabs with the current one selected, the current card's check
// box with its state and its button, its answer text only while shown, the
// end page's button, the focus in step with the program's, and the answer as
// the check box's description and said in a live region when it shows; a
// screen reader's activation of a control does what a click on it does.
#include "deck/deck.h"
#include "tests/e2e/browser_program_session.h"
#include "tests/e2e/card_layout.h"
#include "tests/e2e/image_checks.h"
#include "tests/e2e/page_at_rest.h"
#include "tests/e2e/program_window.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>
#include <algorithm>

namespace e2e {
namespace {

using namespace layout;

constexpr const char* kCaption = "Тарвель. Zaze";
// Chromium's node for the document itself, named after its title, and for a text (the other
// browsers' are "text", as the harness names them).
constexpr const char* kDocumentRole = "RootWebArea";
constexpr const char* kTextRole = "StaticText";

std::string tabName(int page) { return "Страница " + std::to_string(page); }

// The tree as the browser reports it at one moment.
class Tree {
public:
  explicit Tree(std::vector<AccessibleElement> elements) : elements_(std::move(elements)) {}

  std::vector<AccessibleElement> withRole(const std::string& role) const {
    std::vector<AccessibleElement> found;
    for (const auto& element : elements_)
      if (element.role == role) found.push_back(element);
    return found;
  }

  // The elements of `role` named `name`.
  std::vector<AccessibleElement> find(const std::string& role, std::string_view name) const {
    std::vector<AccessibleElement> found;
    for (const auto& element : withRole(role))
      if (element.name == name) found.push_back(element);
    return found;
  }

  // What the page's polite live regions hold: the texts in them, one after another.
  std::string spoken() const {
    std::string words;
    for (const auto& element : elements_)
      if (element.live == "polite" && (element.role == kTextRole || element.role == "text"))
        words += (words.empty() ? "" : " ") + element.name;
    return words;
  }

  // Some element besides the document is named `name`, whatever its role: a text's may be the
  // browser's own.
  bool hasNamed(std::string_view name) const {
    return std::any_of(elements_.begin(), elements_.end(), [&](const AccessibleElement& element) {
      return element.name == name && element.role != kDocumentRole;
    });
  }

  // The 120 tabs in order, the one of `page` alone selected.
  ::testing::AssertionResult showsPage(int page) const {
    const auto tabs = withRole("tab");
    if (tabs.size() != static_cast<size_t>(kPageCount))
      return ::testing::AssertionFailure() << tabs.size() << " tabs";
    for (int index = 0; index < kPageCount; ++index) {
      const auto& tab = tabs[static_cast<size_t>(index)];
      if (tab.name != tabName(index + 1)) return ::testing::AssertionFailure() << "tab " << index + 1 << " is named " << tab.name;
      if (tab.selected.value_or(false) != (index + 1 == page))
        return ::testing::AssertionFailure() << tab.name << (index + 1 == page ? " is not selected" : " is selected");
    }
    return ::testing::AssertionSuccess();
  }

  // The current card's check box alone, ticked or not; while ticked, described by the card's
  // `answer`, which the live region says, and neither while not.
  ::testing::AssertionResult showsCheckBox(bool ticked, std::string_view answer) const {
    const auto boxes = find("checkbox", deck::kRevealCaption);
    if (boxes.size() != 1) return ::testing::AssertionFailure() << boxes.size() << " check boxes";
    const std::string told(ticked ? answer : "");
    if (boxes[0].checked != std::optional<bool>(ticked))
      return ::testing::AssertionFailure() << "the box is " << (ticked ? "not " : "") << "ticked";
    if (boxes[0].description != told)
      return ::testing::AssertionFailure() << "the box is described as \"" << boxes[0].description << '"';
    if (spoken() != told) return ::testing::AssertionFailure() << "the live region says \"" << spoken() << '"';
    return ::testing::AssertionSuccess();
  }

  // The element of `role` named `name` is there, alone, with the focus.
  bool hasFocus(const std::string& role, std::string_view name) const {
    const auto found = find(role, name);
    return found.size() == 1 && found[0].focused;
  }

private:
  std::vector<AccessibleElement> elements_;
};

class AccessibilityTree : public ::testing::Test {
protected:
  Tree tree() const { return Tree(browser().accessibilityTree()); }

  // A screen reader's activation of the element of `role` named `name`, as every browser hands it
  // to the page: a click on that element.
  void activate(const std::string& role, std::string_view name) const {
    const QJsonArray names{QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))};
    const std::string quoted = QJsonDocument(names).toJson(QJsonDocument::Compact).toStdString() + "[0]";
    browser().evaluate("[...document.querySelectorAll('[role=" + role +
                       "]')].find(element => element.getAttribute('aria-label') === " + quoted + ").click()");
  }

  const BrowserProgramSession& browser() const { return window.session<BrowserProgramSession>(); }

  ProgramWindow window{std::make_unique<BrowserProgramSession>()};
};

TEST_F(AccessibilityTree, NamesTheWindowItsTabsAndCardOnesControls) {
  const Tree tree = this->tree();
  EXPECT_TRUE(tree.hasNamed(kCaption)) << "the window";
  EXPECT_EQ(tree.withRole("tablist").size(), 1u);
  EXPECT_TRUE(tree.showsPage(1));
  EXPECT_TRUE(tree.showsCheckBox(false, deck::AnswerText(1)));
  EXPECT_EQ(tree.withRole("checkbox").size(), 1u) << "the current card's check box alone";
  EXPECT_EQ(tree.find("button", deck::kNextCaption).size(), 1u);
  EXPECT_FALSE(tree.hasNamed(deck::AnswerText(1))) << "the answer is hidden";
  EXPECT_FALSE(tree.hasNamed(deck::kBackToStartCaption));
}

TEST_F(AccessibilityTree, FollowsTheRevealAndTheFocus) {
  window.click(kCheckBoxCaption);
  window.captureWhen(answerShown);
  const Tree revealed = tree();
  EXPECT_TRUE(revealed.showsCheckBox(true, deck::AnswerText(1)));
  EXPECT_TRUE(revealed.hasFocus("checkbox", deck::kRevealCaption)) << "the check box took the focus with the click";
  EXPECT_TRUE(revealed.hasNamed(deck::AnswerText(1))) << "the answer is shown";

  window.typeKeys("ctrl+Tab");
  window.captureSettled([](const QImage& shot) { return isDotHighlighted(shot, 2); });
  const Tree cardTwo = tree();
  EXPECT_TRUE(cardTwo.showsPage(2));
  EXPECT_TRUE(cardTwo.hasFocus("tab", tabName(2))) << "Ctrl+Tab gives the new page's dot the focus";
  EXPECT_TRUE(cardTwo.showsCheckBox(false, deck::AnswerText(2))) << "card 2's, with nothing of card 1's answer";
  EXPECT_FALSE(cardTwo.hasNamed(deck::AnswerText(1))) << "card 1's answer went with its page";
}

// The answer is said each time it shows: hidden, it leaves nothing in the live region.
TEST_F(AccessibilityTree, AReadersActivationTicksTheBoxAsAClickDoesAndTheAnswerIsSaid) {
  window.moveTo(centreOf(kNextButton));
  const QImage hovered = window.captureSettled();
  activate("checkbox", deck::kRevealCaption);
  const QImage ticked = window.captureWhen(answerShown);
  EXPECT_TRUE(answerShown(ticked));
  EXPECT_TRUE(isIdentical(ticked.copy(kNextButton), hovered.copy(kNextButton)))
      << "the button under the mouse is still hovered: the activation pressed no pointer";
  const Tree revealed = tree();
  EXPECT_TRUE(revealed.showsCheckBox(true, deck::AnswerText(1)));
  EXPECT_TRUE(revealed.hasFocus("checkbox", deck::kRevealCaption)) << "the check box took the focus, as with a click";

  activate("checkbox", deck::kRevealCaption);
  EXPECT_FALSE(answerShown(window.captureWhen([](const QImage& shot) { return !answerShown(shot); })));
  EXPECT_TRUE(tree().showsCheckBox(false, deck::AnswerText(1)));

  activate("checkbox", deck::kRevealCaption);
  EXPECT_TRUE(answerShown(window.captureWhen(answerShown)));
  EXPECT_TRUE(tree().showsCheckBox(true, deck::AnswerText(1))) << "said again";
}

TEST_F(AccessibilityTree, AReadersActivationOfATabShowsItsPageAsAClickDoes) {
  activate("tab", tabName(2));
  window.captureSettled([](const QImage& shot) { return isDotHighlighted(shot, 2); });
  const Tree cardTwo = tree();
  EXPECT_TRUE(cardTwo.showsPage(2));
  EXPECT_TRUE(cardTwo.hasFocus("tab", tabName(2))) << "as with a click on the dot";
}

TEST_F(AccessibilityTree, ShowsTheEndPagesButtonAlone) {
  window.click(centreOf(pageDot(kEndPage)));
  window.captureSettled([](const QImage& shot) { return isDotHighlighted(shot, kEndPage); });
  const Tree tree = this->tree();
  EXPECT_TRUE(tree.showsPage(kEndPage));
  EXPECT_EQ(tree.find("button", deck::kBackToStartCaption).size(), 1u);
  EXPECT_TRUE(tree.withRole("checkbox").empty());
  EXPECT_FALSE(tree.hasNamed(deck::kNextCaption));
}

}  // namespace
}  // namespace e2e
