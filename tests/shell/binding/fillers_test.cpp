/*
 * Checks how the items of a document reach the components of a frame: captions, special character
 * codes, colours, enabled states, selections and pictures. The fixture gives the document section
 * 22, and the tests set items in doc before or after open(), which fills the frame for the first
 * time. Later changes show up after refresh_frame() or a direct call of a filler. Results are read
 * from the components, found by name, and from the log of document calls, which doc.take() hands
 * over and empties.
 */
#include <QMouseEvent>

#include "platform/cell_grid.h"
#include "shell/binding/fillers.h"
#include "platform/colors.h"
#include "tests/shell/support/screen_fixture.h"
#include "tests/shell/support/test_frames.h"

namespace {

constexpr std::uint32_t edit_id = 0x16000108, combo_id = 0x16000102, link_id = 0x16000104, set_id = 0x16000109,
                        picture_id = 0x16000105;

class Fillers : public screen_fixture {
protected:
    // The window is not opened here, so that a test can set its items first and see them in the
    // first fill.
    Fillers()
    {
        register_test_frames(registry);
        doc.sections = {22};
    }

    // Looks in frame 22, which open() builds, so a test must call open() first.
    template <class T = QWidget>
    T* control(const char* name)
    {
        return platform::find_component_as<T>(frame(22), name);
    }

    // The captions of the extra labels of a label, by name, in order of the frame's components.
    std::vector<std::pair<QString, QString>> extras(const char* base)
    {
        std::vector<std::pair<QString, QString>> result;
        for (QObject* c : platform::owned_components(frame(22))) {
            auto name = c->objectName();
            // The label itself has a name of equal length and drops out. The cast is unchecked, so
            // base must be the full name of a label, where longer names belong to its pieces.
            if (name.size() > int(std::strlen(base)) && name.startsWith(base))
                result.emplace_back(name, static_cast<platform::label*>(c)->caption());
        }
        return result;
    }
};

}  // namespace

TEST_F(Fillers, DeviceTextSpecialCodesBecomeLabelsOfTheirOwn)
{
    open();
    auto* label = control<platform::label>("el_16000108e");
    struct {
        const char* what;
        // A literal such as "p\x1e" "0" is split because a hex escape takes in every hex digit
        // that follows: unsplit, it would read as \x1e0.
        std::string text;
        QString base;
        // The number after the base name is the character's position in the text, counted from 1.
        // In p, code 1e, 0 the digit stands third, so its label ends in e3, and the script code
        // gets no label. Code 17 stands second in its text and is itself drawn as a 2, so its
        // label ends in e2.
        std::vector<std::pair<QString, QString>> extra;
        std::vector<int> raise;   // pixels above the base label, per extra label
    } cases[] = {
        {"square", "m\x17/h", "m", {{"el_16000108e2", "2"}, {"el_16000108e3", "/"}, {"el_16000108e4", "h"}}, {3, 0, 0}},
        {"subscript", "p\x1e" "0", "p", {{"el_16000108e3", "0"}}, {-3}},
        {"superscript", "x\x1f" "3", "x", {{"el_16000108e3", "3"}}, {3}},
        {"code at the end", "p\x1e", "p", {}, {}},
        {"scripted symbol", "p\x1e\x1a", "p", {{"el_16000108e3", QString(QChar(0x394))}}, {-3}},
        {"symbols", "\x19\x1d", "", {{"el_16000108e1", QString(QChar(0x3C1))}, {"el_16000108e2", QString(QChar(0x221A))}}, {0, 0}},
    };
    // Drawn anew after the mode 0 that removes the earlier pieces, or redrawn in one step.
    for (bool redraw : {false, true}) {
        for (auto& c : cases) {
            if (redraw) {
                redraw_device_text(c.text, label);
            } else {
                draw_device_text(0, {}, label);
                draw_device_text(1, c.text, label);
            }
            EXPECT_EQ(label->caption(), c.base) << c.what;
            auto found = extras("el_16000108e");
            // Must stop on a mismatch, because the loop below uses the size of found to index
            // c.raise.
            ASSERT_EQ(found, c.extra) << c.what;
            // The pieces stand in a row: each starts at the right edge of the one before it, the
            // first at that of the base label. Height is measured from the base label and not from
            // the previous piece, so a raise of 3 means a y smaller by 3, and after a raised
            // square the next piece is back at 0.
            QWidget* last = label;
            for (std::size_t i = 0; i < found.size(); ++i) {
                auto* piece = control<QWidget>(found[i].first.toLatin1().constData());
                EXPECT_EQ(piece->x(), last->x() + last->width()) << c.what << i;
                EXPECT_EQ(piece->y(), label->y() - c.raise[i]) << c.what << i;
                last = piece;
            }
        }
    }
    // Mode 0 on its own removes the pieces and draws none.
    draw_device_text(0, {}, label);
    EXPECT_TRUE(extras("el_16000108e").empty());
}

// The frame is filled three times here, by open() and two refreshes. The unit has three pieces
// (the square, the slash and the h); if a fill left the earlier ones in place, up to nine would be
// found.
TEST_F(Fillers, RefreshingTwiceLeavesOneSetOfExtraLabels)
{
    doc.item(edit_id).unit = "m\x17/h";
    open();
    frame(22)->refresh_frame();
    frame(22)->refresh_frame();
    EXPECT_EQ(extras("eu_16000108e").size(), 3u);
}

TEST_F(Fillers, ExtraLabelsShowWithTheirLabelWhenTheWindowIsShown)
{
    // The frame fills itself while it is still hidden; the pieces follow their label's own visibility,
    // so they show with the frame, and a text label shown again after being hidden shows its pieces.
    doc.item(edit_id).unit = "m\x17/h";
    doc.item(0x16000002) = {.caption = "p\x1e" "0", .flags = 0};
    open();
    // isVisible() is true only if the parents are shown as well, so the window has to be shown
    // before the pieces can be checked.
    child->show();
    for (const char* name : {"eu_16000108e2", "eu_16000108e3", "eu_16000108e4"}) {
        auto* piece = control(name);
        ASSERT_NE(piece, nullptr) << name;
        EXPECT_TRUE(piece->isVisible()) << name;
    }
    doc.item(edit_id).flags = 0;
    frame(22)->refresh_frame();
    // The prefixes match the unit and caption labels as well as their pieces, so a label that
    // stayed visible fails here too.
    for (QObject* piece : platform::owned_components(frame(22))) {
        if (piece->objectName().startsWith("eu_16000108e") || piece->objectName().startsWith("el_16000108e")) {
            EXPECT_FALSE(static_cast<QWidget*>(piece)->isVisible()) << piece->objectName().toStdString();
        }
    }
    // Created after the frame was filled, so this label changes only through the direct calls
    // below. Its item starts with flags 0, which means the pieces are first drawn for a hidden
    // label.
    auto* text = platform::create_component<platform::label>(frame(22), frame(22), "aa_16000002a");
    show_param_text(text);
    EXPECT_FALSE(text->isVisible());
    doc.item(0x16000002).flags = item_shown;
    show_param_text(text);
    EXPECT_TRUE(text->isVisible());
    // The 0 is the third character of p, code 1e, 0, hence the 3 at the end of the name.
    ASSERT_NE(control("aa_16000002a3"), nullptr);
    EXPECT_TRUE(control("aa_16000002a3")->isVisible());
    doc.item(0x16000002).flags = 0;
    show_param_text(text);
    EXPECT_FALSE(control("aa_16000002a3")->isVisible());
}

TEST_F(Fillers, EditBoxColoursAndReadOnlyFollowTheFlags)
{
    // The rows drop one bit at a time from 0x13. Without 0x10 the box stays white but is disabled;
    // without 0x02 it is disabled and takes the button face colour. The last row's colour is not
    // compared, since the loop moves on once the box is hidden.
    struct { std::uint8_t flags; bool shown, enabled; QColor colour; } cases[] = {
        {0x13, true, true, platform::colors::window},
        {0x03, true, false, platform::colors::window},   // computed value: white, read-only
        {0x11, true, false, platform::colors::btn_face},
        {0x00, false, false, {}},
    };
    open();
    auto* edit = control<platform::edit_box>("ee_16000108e");
    auto* caption = control("el_16000108e");
    auto* unit = control("eu_16000108e");
    for (auto& c : cases) {
        doc.item(edit_id) = {.caption = "X.", .flags = c.flags, .edit_text = "12.5", .unit = "kg"};
        doc.take();
        show_param_edit(edit);
        // isHidden() gives the component's own state; isVisible() would be false in a window that
        // has not been shown.
        EXPECT_EQ(edit->isHidden(), !c.shown);
        EXPECT_EQ(caption->isHidden(), !c.shown);
        EXPECT_EQ(unit->isHidden(), !c.shown);
        if (!c.shown) {
            // For a hidden item the filler stops after the query and never fetches the edit text
            // or the unit.
            EXPECT_EQ(doc.take(), (std::vector<std::string>{"get_item_hint 16000108", "query_item 16000108"}));
            continue;
        }
        EXPECT_EQ(edit->isEnabled(), c.enabled) << int(c.flags);
        EXPECT_EQ(platform::background_of(edit), c.colour) << int(c.flags);
        EXPECT_EQ(edit->text(), "12.5");
        EXPECT_EQ(doc.take(), (std::vector<std::string>{"get_item_hint 16000108", "query_item 16000108", "get_edit_text",
                                                        "get_unit_text"}));
    }
}

TEST_F(Fillers, ComboShowsOptionsWithSquaresAndNoSelectionFor255)
{
    doc.item(combo_id) = {.caption = "Unit", .options = {"m\x17", "m\x18", "kg"}, .chosen = 255};
    open();
    auto* combo = control<platform::combo_box>("dd_16000102d");
    EXPECT_EQ(combo->count(), 3);
    // Codes 17 and 18 turn into plain digits inside the entry's text, unlike in a label, where
    // they become labels of their own.
    EXPECT_EQ(combo->itemText(0), "m2");
    EXPECT_EQ(combo->itemText(1), "m3");
    EXPECT_EQ(combo->item_index(), -1);
    EXPECT_EQ(control<platform::label>("dl_16000102d")->caption(), "Unit");
    // The choice counts from 0, so 2 selects "kg"; 255 stands for no choice and gives index -1.
    doc.item(combo_id).chosen = 2;
    frame(22)->refresh_frame();
    EXPECT_EQ(combo->item_index(), 2);
    EXPECT_TRUE(doc.take_actions().empty());   // refreshing sends nothing
}

TEST_F(Fillers, SetMembersFollowTheOptionsAndATildeDisablesOne)
{
    // The tilde is a mark and not part of the text: it disables the button and is left out of its
    // caption. The choice counts from 0 and the button names from 1, so 2 checks d03.
    doc.item(set_id) = {.caption = "Mode", .options = {"off", "~on", "auto"}, .chosen = 2};
    open();
    auto* first = control<platform::radio_button>("dd_16000109d01");
    auto* second = control<platform::radio_button>("dd_16000109d02");
    auto* third = control<platform::radio_button>("dd_16000109d03");
    EXPECT_TRUE(first->isEnabled());
    EXPECT_FALSE(second->isEnabled());
    EXPECT_EQ(second->text(), "on");
    EXPECT_TRUE(third->isChecked());
    EXPECT_FALSE(first->isChecked());
    doc.item(set_id).chosen = 255;
    frame(22)->refresh_frame();
    // The third button was checked by the first fill, so 255 has to clear it and not merely check
    // nothing new.
    EXPECT_FALSE(first->isChecked() || second->isChecked() || third->isChecked());
    EXPECT_TRUE(doc.take_actions().empty());
}

TEST_F(Fillers, LinkLooksAndHoverFollowItsEnabledFlag)
{
    doc.item(link_id) = {.caption = "A. Boiler", .flags = item_shown};
    open();
    auto* link = control<platform::label>("bb_16000104b");
    EXPECT_EQ(link->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(platform::font_color_of(link), platform::colors::window_text);
    EXPECT_FALSE(link->on_mouse_move);
    // A disabled link still takes the press; the flag governs the cursor, the colour and the hover
    // handler.
    EXPECT_TRUE(link->on_mouse_down);
    doc.item(link_id).flags = item_shown | item_enabled;
    frame(22)->refresh_frame();
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(platform::font_color_of(link), platform::colors::blue);
    ASSERT_TRUE(link->on_mouse_move);
    link->on_mouse_move(*link);
    EXPECT_TRUE(link->font().bold());
    link->on_mouse_leave(*link);
    EXPECT_FALSE(link->font().bold());
}

TEST_F(Fillers, AClickOnALinksExtraLabelIsAClickOnTheLink)
{
    doc.item(link_id) = {.caption = "Q\x1em", .flags = item_shown | item_enabled};
    open();
    // Q is first, the script code second and m third, so the piece is number 3.
    auto* piece = control<platform::label>("bb_16000104b3");
    ASSERT_NE(piece, nullptr);
    doc.take();
    doc.replies = {answer_value_changed};
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, {});
    // The refresh that follows the click draws the pieces anew, so piece must not be used after
    // this line; the last check looks it up again by name.
    QApplication::sendEvent(piece, &press);
    auto calls = doc.take();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0], "click_item 16000104");
    EXPECT_EQ(calls[1], "get_item_hint 16000104");   // the link is refreshed, with its pieces anew
    EXPECT_NE(control<platform::label>("bb_16000104b3"), nullptr);
}

TEST_F(Fillers, BlankLcdBufferShowsAWhitePicture)
{
    // One byte for each of the 160 x 80 pixels, with 0 giving white.
    doc.item(picture_id).lcd = byte_list(160 * 80, 0);
    open();
    auto* picture = control<platform::lcd_picture>("ff_16000105f");
    QImage image = picture->picture().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(image.size(), QSize(160, 80));
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 160; ++x)
            ASSERT_EQ(image.pixel(x, y), qRgb(255, 255, 255));
    // The component shows the picture at twice its size in both directions.
    EXPECT_EQ(picture->size(), QSize(320, 160));
}
