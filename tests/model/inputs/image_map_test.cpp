// Where the input assignment and the twelve inputs lie in the settings image, and what new settings hold
// there.
#include "model/root/param.h"
#include "tests/model/image_bytes.h"
#include "tests/model/inputs/inputs_fixture.h"

namespace inputs_test {
namespace {

using bytes = image_bytes;

// The 89 bytes of a new input whose mode is `mode`.
bytes new_input(std::uint8_t mode)
{
    return expected_bytes{}
        .u8(mode)
        .f32(1).u8(2).f32(1).u8(0).u8(255)     // pulse weight: amount, pulses, unit none
        .f32(1).u8(2).f32(0).u8(2)             // closed and open values
        .u8(0)                                 // characteristic: linear
        .f32(0).u8(2).f32(0).u8(0)             // first frequency point
        .f32(0).u8(2).f32(1).u8(0)             // second frequency point
        .f32(0).u8(2).u8(0)                    // cutoff: none
        .u8(0)                                 // transmitter: absolute
        .f32(0).u8(2).f32(100).u8(2)           // low end, 20 mA
        .f32(1)                                // multiplier
        .f32(0)                                // adjustment, 2 fixed decimals
        .u8(0)                                 // filter: off
        .f32(0).u8(2).u8(0)                    // fail value: none
        .u8(0, 5).u8(0, 5).u8(0, 4)            // when closed, when open, on failure
        .b;
}

TEST(InputsImageMap, PlacesAndDefaultsOfNewSettings)
{
    for (int type : {settings_type_metric, settings_type_imperial}) {
        SCOPED_TRACE(type);
        auto s = new_settings(type);
        sett_qr7& d = *static_cast<sett_qr7*>(s.get());
        const serving_scope serving(d);
        EXPECT_EQ(image_at(d, 0, 62), bytes(62, 255));   // no value on an input
        for (int k = 0; k < input_count_limit; ++k) {
            SCOPED_TRACE(k);
            const std::size_t at = 4025 + 89 * std::size_t(k);
            auto& input = static_cast<Par_Wej1&>(*input_of_document(k));
            EXPECT_EQ(offset_of(d, input), at);
            EXPECT_EQ(offset_of(d, *input.reaction(input_when_closed)), at + 75);
            EXPECT_EQ(offset_of(d, *input.reaction(input_when_open)), at + 80);
            EXPECT_EQ(offset_of(d, *input.reaction(input_on_failure)), at + 85);
            EXPECT_EQ(image_at(d, at, 89), new_input(k < 6 ? mode_4_20mA : k < 9 ? mode_pt100 : mode_frequency));
        }
        auto& root = static_cast<Param&>(*d.settings_tree());
        EXPECT_EQ(offset_of(d, *root.child(root_thresholds)->as_group()), 5093u);
        EXPECT_EQ(d.tree_end(), 11084u);
        EXPECT_TRUE(relay_usage_holds(d));
        EXPECT_TRUE(writes_itself_again(*s));
    }
}

using ImageMapTest = inputs_fixture;

TEST_F(ImageMapTest, AnAssignmentAndAnInputsSettingsReachTheirBytes)
{
    assign(measuring::c_temperature, 8);
    choose(input_item(8, input_field::mode), 1);            // Ni100
    choose(input_item(8, input_field::failure_alarm), 3);   // RL2
    EXPECT_EQ(doc().image[measuring::c_temperature], 7);
    const std::size_t input_8 = 4025 + 89 * 7;
    EXPECT_EQ(doc().image[input_8], mode_ni100);
    EXPECT_EQ(doc().image[input_8 + 85], 3);
    // Read again, the assignment and the relay's count come back.
    doc().read_trees();
    EXPECT_EQ(input_of(measuring::c_temperature), 8);
    EXPECT_EQ(doc().groups.relay_outputs->usage_of(1), 1u);
    EXPECT_TRUE(relay_usage_holds(doc()));
}

}  // namespace
}  // namespace inputs_test
