// The Windows program as a screen reader meets it through MSAA, from a process of its own: which
// page is current and which can be chosen, the actions a reader offers for each control and what
// they do, the answer a learner reveals, and where the focus is.
#include "deck/deck.h"
#include "tests/e2e/image_checks.h"
#include "tests/e2e/program_window.h"
#include "tests/windows/msaa_readings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace e2e {
namespace {

const std::string kCaption = "Тарвель. Zaze";
const std::string kCheckBox(deck::kRevealCaption);
const std::string kNextButton(deck::kNextCaption);

std::string tabName(int page) { return "Страница " + std::to_string(page); }

std::vector<std::string> tabNames(const MsaaReading& reading) {
  std::vector<std::string> names;
  for (const MsaaObject& tab : reading.all(msaa::kRolePageTab)) names.push_back(tab.name);
  return names;
}

std::vector<std::string> selectedTabs(const MsaaReading& reading) {
  std::vector<std::string> names;
  for (const MsaaObject& tab : reading.all(msaa::kRolePageTab))
    if (tab.has(msaa::kStateSelected)) names.push_back(tab.name);
  return names;
}

// The card's answer as the tree has it: none while it is hidden.
std::optional<MsaaObject> answerOf(const MsaaReading& reading) { return reading.find(msaa::kRoleStaticText); }

// One start of the program and one of the reader: the tree as the program opens, after the
// check box's default action, and after that of page 2's tab.
TEST(WindowsScreenReader, TellsTheCurrentPageTheControlsActionsAndTheRevealedAnswer) {
  ProgramWindow window;
  const MsaaSession session = readThroughMsaa(kCaption, {kCheckBox, tabName(2)});
  EXPECT_EQ(session.exitCode, 0);
  EXPECT_EQ(session.failures, std::vector<std::string>{});
  ASSERT_EQ(session.readings.size(), 3u);
  const MsaaReading& opened = session.readings[0];
  const MsaaReading& revealed = session.readings[1];
  const MsaaReading& secondPage = session.readings[2];

  {
    SCOPED_TRACE("as the program opens");
    const auto client = opened.find(msaa::kRoleClient);
    ASSERT_TRUE(client);
    EXPECT_EQ(client->path, "");
    EXPECT_EQ(client->name, kCaption);
    ASSERT_TRUE(opened.find(msaa::kRolePageTabList));
    std::vector<std::string> expectedTabs;
    for (int page = 1; page <= deck::kPageCount; ++page) expectedTabs.push_back(tabName(page));
    EXPECT_EQ(tabNames(opened), expectedTabs);
    std::vector<std::string> notSelectable;
    for (const MsaaObject& tab : opened.all(msaa::kRolePageTab))
      if (!tab.has(msaa::kStateSelectable) || !tab.has(msaa::kStateFocusable)) notSelectable.push_back(tab.name);
    EXPECT_EQ(notSelectable, std::vector<std::string>{}) << "tabs that cannot be chosen";
    EXPECT_EQ(selectedTabs(opened), std::vector<std::string>{tabName(1)});
    const auto secondTab = opened.find(msaa::kRolePageTab, tabName(2));
    ASSERT_TRUE(secondTab);
    EXPECT_EQ(secondTab->defaultAction, "Switch");

    const auto checkBox = opened.find(msaa::kRoleCheckButton, kCheckBox);
    ASSERT_TRUE(checkBox);
    EXPECT_FALSE(checkBox->has(msaa::kStateChecked));
    EXPECT_EQ(checkBox->defaultAction, "Check");
    EXPECT_EQ(checkBox->description, "");
    const auto button = opened.find(msaa::kRolePushButton, kNextButton);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->defaultAction, "Press");
    EXPECT_FALSE(answerOf(opened));
    // The window has the keyboard focus, and no control has it yet: the client area has.
    EXPECT_EQ(opened.focus, "");
  }
  {
    SCOPED_TRACE("after the check box's default action");
    const auto checkBox = revealed.find(msaa::kRoleCheckButton, kCheckBox);
    ASSERT_TRUE(checkBox);
    EXPECT_TRUE(checkBox->has(msaa::kStateChecked));
    EXPECT_EQ(checkBox->defaultAction, "Uncheck");
    EXPECT_EQ(checkBox->description, deck::AnswerText(1));
    const auto answer = answerOf(revealed);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->name, deck::AnswerText(1));
    // As a click on it, the box has taken the focus.
    EXPECT_TRUE(checkBox->has(msaa::kStateFocused));
    EXPECT_EQ(revealed.focus, checkBox->path);
    EXPECT_EQ(selectedTabs(revealed), std::vector<std::string>{tabName(1)});
  }
  {
    SCOPED_TRACE("after the default action of page 2's tab");
    EXPECT_EQ(selectedTabs(secondPage), std::vector<std::string>{tabName(2)});
    const auto tab = secondPage.find(msaa::kRolePageTab, tabName(2));
    ASSERT_TRUE(tab);
    EXPECT_EQ(secondPage.focus, tab->path);
    const auto checkBox = secondPage.find(msaa::kRoleCheckButton, kCheckBox);
    ASSERT_TRUE(checkBox);
    EXPECT_FALSE(checkBox->has(msaa::kStateChecked)) << "card 2's box";
    EXPECT_EQ(checkBox->defaultAction, "Check");
    EXPECT_EQ(checkBox->description, "");
    EXPECT_FALSE(answerOf(secondPage));
  }
  // And the learner sees page 2.
  const QImage shot = window.captureSettled([](const QImage& image) { return isDotHighlighted(image, 2); });
  saveCapture(shot, "screen-reader-page-2.png");
  EXPECT_EQ(highlightedDots(shot), std::vector<int>{2});
}

}  // namespace
}  // namespace e2e
