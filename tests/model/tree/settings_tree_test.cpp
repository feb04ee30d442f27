#include <gtest/gtest.h>

#include <cstring>

#include "model/root/general_settings.h"
#include "model/root/param.h"
#include "model/tree/par.h"
#include "tests/model/tree/tree_fixture.h"

namespace {

float float_at(const sett_qr7& d, std::size_t at)
{
    float v;
    std::memcpy(&v, d.image.data() + at, 4);
    return v;
}

Par_Gr& root_of(sett_qr7& d) { return *d.settings_tree(); }

}  // namespace

TEST(SettingsTree, ImageMapOfTheRootsChildren)
{
    struct place {
        int child;
        std::size_t offset;
    };
    // Groups lie after the root's 107 bytes of leaves, in child order; the formula pool follows them.
    const place groups[] = {{0, 107},   {1, 1441},  {2, 1449},  {3, 1469},  {4, 1781},  {5, 3947},  {7, 4025},
                            {8, 5093},  {10, 9309}, {13, 10735}, {14, 10744}, {15, 10776}, {16, 10796},
                            {17, 10828}, {18, 10838}, {19, 10862}};
    for (int type : {settings_type_metric, settings_type_imperial}) {
        auto s = new_settings(type);
        sett_qr7& d = *static_cast<sett_qr7*>(s.get());
        Par_Gr& root = root_of(d);
        EXPECT_EQ(root.image_position(), d.image.data());
        for (const place& p : groups) {
            Par_Gr* g = root.child(p.child)->as_group();
            ASSERT_NE(g, nullptr) << p.child;
            EXPECT_EQ(g->image_position() - d.image.data(), static_cast<std::ptrdiff_t>(p.offset)) << p.child;
        }
        // The applications: three main ones of 722 bytes, then three auxiliary ones of 26.
        const place applications[] = {{0, 1781}, {1, 2503}, {2, 3225}, {3, 3947}, {4, 3973}, {5, 3999}};
        for (const place& p : applications) {
            Par_Gr* a = d.groups.applications[static_cast<std::size_t>(p.child)];
            ASSERT_NE(a, nullptr) << p.child;
            EXPECT_EQ(a->image_position() - d.image.data(), static_cast<std::ptrdiff_t>(p.offset)) << p.child;
        }
        // In a main application its 70 bytes of leaves come first, then the two flow elements, the steam
        // saturation group and the units and tags.
        const place parts[] = {{2, 70}, {4, 148}, {5, 226}, {14, 236}};
        for (const place& p : parts) {
            Par_Gr* part = d.groups.applications[1]->child(p.child)->as_group();
            EXPECT_EQ(part->image_position() - d.image.data(), static_cast<std::ptrdiff_t>(2503 + p.offset)) << p.child;
        }
        EXPECT_EQ(d.tree_end(), 11084u);
    }
}

TEST(SettingsTree, NewSettingsHoldTheGeneralDefaults)
{
    struct defaults_case {
        int type;
        float pressure;
        std::uint8_t decimals;
        std::uint8_t unit_set;
    };
    for (const defaults_case c : {defaults_case{settings_type_metric, 101.33f, 2, 0},
                                  defaults_case{settings_type_imperial, 1.0f, 4, 1}}) {
        auto s = new_settings(c.type);
        const sett_qr7& d = *static_cast<sett_qr7*>(s.get());
        EXPECT_EQ(float_at(d, 100), c.pressure);
        EXPECT_EQ(d.image[104], c.decimals);
        EXPECT_EQ(d.image[105], 0);   // daylight saving: auto adjust
        EXPECT_EQ(d.image[106], c.unit_set);
    }
}

TEST(SettingsTree, BarometricPressureOutOfRangeIsRefusedWithItsLimits)
{
    tree_fixture f;
    Par_Gr& root = root_of(f.doc);
    EXPECT_EQ(f.edit_text(root, {21}, "49.99"), answer_nothing);
    ASSERT_EQ(f.messages.size(), 1u);
    // The message box folds the single line break of the text into a space.
    EXPECT_EQ(f.messages[0], "VALUE OUT OF RANGE The value must range from 50 to 110.");
    EXPECT_EQ(float_at(f.doc, 100), 101.33f);

    // An accepted edit is written into the image at once; re-entering the shown value changes nothing.
    EXPECT_EQ(f.edit_text(root, {21}, "98.5"), answer_value_changed);
    EXPECT_EQ(float_at(f.doc, 100), 98.5f);
    EXPECT_EQ(f.doc.image[104], 1);
    f.doc.image[100] = 0xEE;   // a stale byte survives an edit that changes nothing
    EXPECT_EQ(f.edit_text(root, {21}, "98.5"), answer_nothing);
    EXPECT_EQ(f.doc.image[100], 0xEE);
}

TEST(SettingsTree, CaptionsAndAvailabilityOfRootLines)
{
    tree_fixture f;
    Par_Gr& root = root_of(f.doc);
    f.walk(root, {21}, operation_caption, 8);
    EXPECT_EQ(f.doc.caption, "Barom pres");
    EXPECT_EQ(f.doc.value_text, "101.33");
    EXPECT_EQ(f.doc.unit_text, "kPa");
    f.walk(root, {21}, operation_help);
    EXPECT_EQ(f.doc.caption, device_text(39));

    f.walk(root, {23}, operation_caption, 1);   // the unit system never shows
    EXPECT_FALSE(f.doc.item_flags & item_enabled);
    f.walk(root, {19}, operation_caption);      // text messages need the RS-485 port in mode 2
    EXPECT_FALSE(f.doc.item_flags & item_enabled);
    f.walk(root, {22}, operation_caption, 1);
    EXPECT_TRUE(f.doc.item_flags & item_enabled);
    EXPECT_EQ(f.doc.option_list, (string_list{"Auto adjust", "Not used"}));
}

TEST(SettingsTree, ReportOfNewSettings)
{
    auto s = new_settings(settings_type_metric);
    const std::string report = s->export_text();
    const std::string start = "Settings and administrative data\r\nFirmware version: K316 v0.08\r\n\r\nSettings\r\n";
    EXPECT_EQ(report.substr(0, start.size()), start);
    EXPECT_NE(report.find("\r\n  Barom pres = 101.33 kPa\r\n  DST -> Auto adjust\r\n"), std::string::npos);
    EXPECT_EQ(report.find("Imperial units"), std::string::npos);
    // The administration tree follows after one line end; its lines are its own test's.
    EXPECT_NE(report.find("\r\nAdministrative data\r\n  Protected commands\r\n"), std::string::npos);
    EXPECT_EQ(report.substr(report.size() - 2), "\r\n");
}

TEST(SettingsTree, FileRoundTripThroughTheTrees)
{
    auto s = new_settings(settings_type_imperial);
    sett_qr7& d = *static_cast<sett_qr7*>(s.get());
    // Bytes of groups not built yet and of the formula pool travel unchanged.
    for (std::size_t at = 107; at < image_checksum_offset; at += 97) d.image[at] = static_cast<std::uint8_t>(at);
    tree_fixture f;
    current_document = &d;
    d.entered_text = "0.95";
    d.item_path.fill(path_end);
    d.item_path[0] = root_barometric_pressure;
    d.operation = operation_edit;
    d.presentation_kind = presentation_number;
    ASSERT_EQ(d.settings_tree()->menu_action(0, 0, 0), answer_value_changed);
    const byte_list file = s->save_file();

    auto back = read_settings_file(file);
    ASSERT_NE(back, nullptr);
    const sett_qr7& r = *static_cast<sett_qr7*>(back.get());
    EXPECT_TRUE(r.imperial);
    EXPECT_EQ(float_at(r, 100), 0.95f);
    EXPECT_EQ(back->save_file(), file);
    // After a refresh the tree writes every byte it holds back in place.
    static_cast<Param*>(static_cast<sett_qr7*>(back.get())->settings_tree())->refresh_after_change();
    EXPECT_EQ(back->save_file(), file);
}
