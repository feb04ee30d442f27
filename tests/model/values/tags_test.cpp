#include <gtest/gtest.h>

#include <cstring>

#include "model/tree/walk_state.h"
#include "model/values/par_opis.h"
#include "model/values/par_symb.h"
#include "tests/model/values/value_fixture.h"

namespace {

std::string image_text(const sett_qr7& d, std::size_t at)
{
    return std::string(reinterpret_cast<const char*>(d.image.data() + at), strnlen(reinterpret_cast<const char*>(d.image.data() + at), 26));
}

}  // namespace

TEST(Tags, NewSettingsShowNoTagAndTheDeviceName)
{
    value_fixture f;
    EXPECT_EQ(image_text(f.doc, 74), "Flow processor");
    std::string text;
    tag_text(f.value(5).tag_leaf(), text);
    EXPECT_EQ(text, "[No tag]");
    EXPECT_EQ(image_text(f.doc, value_offset(5) + 1), "");
}

TEST(Tags, EditsAreCheckedForLengthAndWidth)
{
    struct tag_case {
        std::vector<std::uint8_t> path;
        std::string text;
        std::uint8_t answer;
        const char* message;   // null: none
    };
    // Value and application tags are drawn in the large font, the device tag in the small one.
    const std::string narrow25(25, 'i');
    const tag_case cases[] = {
        {{20}, narrow25, answer_value_changed, nullptr},
        {{20}, narrow25 + "i", answer_nothing, "The tag cannot exceed 25 characters."},
        {{20}, narrow25, answer_nothing, nullptr},   // the stored tag again
        {{4, 0, 14, 2, 1}, std::string(17, 'W'), answer_nothing, "The tag too wide."},
        {{4, 0, 14, 2, 1}, "Feed water", answer_value_changed, nullptr},
        {{4, 1, 17}, std::string(18, 'W'), answer_nothing, "The tag too wide."},
        {{4, 1, 17}, "Boiler house", answer_value_changed, nullptr},
    };
    value_fixture f;
    for (const tag_case& c : cases) {
        f.messages.clear();
        EXPECT_EQ(f.edit_text(f.root(), c.path, c.text, 0), c.answer) << c.text;
        if (c.message) {
            ASSERT_EQ(f.messages.size(), 1u) << c.text;
            EXPECT_EQ(f.messages[0], c.message);
        } else {
            EXPECT_TRUE(f.messages.empty()) << c.text;
        }
    }
    // Accepted edits are in the image after the edit.
    EXPECT_EQ(image_text(f.doc, value_offset(2) + 1), "Feed water");
    EXPECT_EQ(image_text(f.doc, main_application_offset(1) + 44), "Boiler house");
    EXPECT_EQ(image_text(f.doc, 74), narrow25);
    std::string name;
    f.application(1).name_text(name);
    EXPECT_EQ(name, "B.Boiler house");
}

TEST(Tags, PendingTagLivesUntilTheNextTransfer)
{
    value_fixture f;
    Par_Opis& tag = *f.value(3).tag_leaf();
    f.doc.entered_text = "Main flow";
    EXPECT_EQ(tag.apply(), answer_value_changed);
    EXPECT_TRUE(tag.has_pending());
    EXPECT_EQ(tag.current(), "Main flow");

    // A read pass drops it without writing.
    image_cursor at = f.doc.image.data() + value_offset(3) + 1;
    tag.transfer(at, transfer_read);
    EXPECT_FALSE(tag.has_pending());
    EXPECT_EQ(tag.current(), "");

    // A write pass puts it into the image.
    EXPECT_EQ(tag.apply(), answer_value_changed);
    at = f.doc.image.data() + value_offset(3) + 1;
    tag.transfer(at, transfer_write);
    EXPECT_EQ(image_text(f.doc, value_offset(3) + 1), "Main flow");
    EXPECT_FALSE(tag.has_pending());
    f.doc.entered_text = nullptr;
}

TEST(Tags, TagWithoutTerminatorInTheImageReadsAs25Characters)
{
    value_fixture f;
    std::memset(f.doc.image.data() + value_offset(7) + 1, 'x', 26);
    std::memset(f.doc.image.data() + value_offset(8), 0x41, 1);   // the next value's unit byte follows
    f.doc.read_trees();
    std::string text;
    tag_text(f.value(7).tag_leaf(), text);
    EXPECT_EQ(text, std::string(25, 'x'));
}

TEST(Tags, CaptionsOfValueAndApplicationTags)
{
    value_fixture f;
    f.present(18 + 4);
    f.walk(f.root(), {4, 1, 14, 4, 1}, operation_caption);
    EXPECT_EQ(f.doc.caption, "B.p");
    f.walk(f.root(), {4, 2, 17}, operation_caption);
    EXPECT_EQ(f.doc.caption, "C.");
    f.walk(f.root(), {20}, operation_caption);
    EXPECT_EQ(f.doc.caption, "Device tag");
    EXPECT_EQ(f.doc.value_text, "Flow processor");
}

TEST(Symbols, EditsAreCheckedForLengthUseAndWidth)
{
    struct symbol_case {
        const char* text;
        std::uint8_t answer;
        const char* message;
    };
    const symbol_case cases[] = {
        {"abc", answer_nothing, "The symbol may contain one or two characters."},
        {"", answer_nothing, nullptr},
        {"qm", answer_nothing, "The symbol entered is already used by another process value in this application."},
        {"\xC0\xC0", answer_nothing, "The symbol is too wide."},
        {"x1", answer_value_changed, nullptr},
        {"x1", answer_nothing, nullptr},
    };
    value_fixture f;
    Par_Symb symbol;
    current_walk.walked_application = 0;
    for (const symbol_case& c : cases) {
        f.messages.clear();
        f.doc.entered_text = c.text;
        EXPECT_EQ(symbol.apply(), c.answer) << c.text;
        ASSERT_EQ(f.messages.size(), c.message ? 1u : 0u) << c.text;
        if (c.message) {
            EXPECT_EQ(f.messages[0], c.message);
        }
    }
    current_walk.walked_application = 255;
    f.doc.entered_text = nullptr;
    std::uint8_t bytes[2] = {};
    image_cursor at = bytes;
    symbol.transfer(at, transfer_write);
    EXPECT_EQ(at, bytes + 2);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), 2), "x1");
}
