// Where the relay outputs, thresholds, totalisers, month start and current outputs lie in the settings
// image, and what new settings hold there.
#include <gtest/gtest.h>

#include <memory>

#include "tests/model/image_bytes.h"
#include "tests/model/relay_recount.h"
#include "model/functions/current_outputs.h"
#include "model/functions/totalisers.h"
#include "model/root/param.h"

namespace {

using bytes = image_bytes;

}  // namespace

TEST(FunctionsImageMap, PlacesAndDefaultsOfNewSettings)
{
    for (int type : {settings_type_metric, settings_type_imperial}) {
        SCOPED_TRACE(type);
        auto s = new_settings(type);
        sett_qr7& d = *static_cast<sett_qr7*>(s.get());
        const serving_scope serving(d);

        // Relay n: mode, active state, totaliser (value, variant), pulse weight.
        const bytes relay = expected_bytes{}.u8(0, 2).u8(255).u8(0, 2).b;
        for (int r = 0; r < relay_count; ++r) {
            const std::size_t at = 1449 + 5 * static_cast<std::size_t>(r);
            EXPECT_EQ(offset_of(d, *d.groups.relay_outputs->relay(r)), at) << r;
            EXPECT_EQ(image_at(d, at, 5), relay) << r;
        }

        // Threshold i of value v: mode, level and hysteresis with their decimals, the selectors and options.
        const bytes threshold = expected_bytes{}.u8(0).f32(0).u8(2).f32(0).u8(2).u8(0, 6).b;
        Par_MProg& thresholds = d.groups.threshold_menu->thresholds();
        for (std::uint8_t v : {0, 17, 54, 61}) {
            thresholds.select_copy(v);
            for (int i = 0; i < threshold_count; ++i) {
                const std::size_t at = 5093 + 68 * std::size_t{v} + 17 * static_cast<std::size_t>(i);
                EXPECT_EQ(offset_of(d, *thresholds.threshold(i)), at) << int{v} << " " << i;
                EXPECT_EQ(image_at(d, at, 17), threshold) << int{v} << " " << i;
            }
        }

        // Totaliser g of value v: mode, H's algorithm, the limit of H and L, the unit, the format.
        const bytes totalisers[variant_count] = {
            expected_bytes{}.u8(0, 3).b,
            expected_bytes{}.u8(0, 3).b,
            expected_bytes{}.u8(0, 2).f32(0).u8(2).u8(0, 2).b,
            expected_bytes{}.u8(0).f32(0).u8(2).u8(0, 2).b,
        };
        constexpr std::size_t in_copy[variant_count] = {0, 3, 6, 15};
        Par_MSum& totaliser_group = static_cast<Par_MMSum&>(*d.settings_tree()->child(root_totalisers)).totalisers();
        for (std::uint8_t v : {0, 33, 61}) {
            totaliser_group.select_copy(v);
            for (int g = 0; g < variant_count; ++g) {
                const std::size_t at = 9309 + 23 * std::size_t{v} + in_copy[g];
                EXPECT_EQ(offset_of(d, *totaliser_group.totaliser(g)), at) << int{v} << " " << g;
                EXPECT_EQ(image_at(d, at, totalisers[g].size()), totalisers[g]) << int{v} << " " << g;
            }
        }
        EXPECT_EQ(image_at(d, 62, 12), bytes(12, 255));   // every H and L place free

        // Month start: day 1 under "Enter 1...28", hour 0; then the two current outputs.
        EXPECT_EQ(image_at(d, 10735, 9), expected_bytes{}.f32(1).u8(0).f32(0).b);
        const bytes output = expected_bytes{}.u8(255).f32(0).u8(2).f32(100).u8(2).f32(22).u8(0).b;
        EXPECT_EQ(image_at(d, 10744, 16), output);
        EXPECT_EQ(image_at(d, 10760, 16), output);
        EXPECT_EQ(d.tree_end(), 11084u);

        EXPECT_TRUE(relay_usage_holds(d));
        EXPECT_TRUE(writes_itself_again(*s));
    }
}
