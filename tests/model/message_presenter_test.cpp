#include <gtest/gtest.h>

#include "model/message_presenter.h"
#include "model/sett.h"

TEST(MessagePresenter, InstalledPresenterReceivesTextAndKindAndDefaultComesBack)
{
    std::vector<std::pair<std::string, int>> seen;
    set_message_presenter([&](const std::string& text, int kind) {
        seen.emplace_back(text, kind);
        return true;
    });
    EXPECT_TRUE(present_message("Question?", message_yes_no));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].first, "Question?");
    EXPECT_EQ(seen[0].second, message_yes_no);

    set_message_presenter(nullptr);
    EXPECT_TRUE(present_message("plain", message_ok));       // default: OK
    EXPECT_FALSE(present_message("ask", message_yes_no));    // default: No
    EXPECT_EQ(seen.size(), 1u);
}
