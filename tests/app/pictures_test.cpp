// The built-in pictures: each of the size its control shows (the program's icon in each size it is
// drawn in), the toolbar's disabled look, and the JPEG decoder on good and bad bytes.
#include "shell/resources/embedded_files.h"
#include "app/jpeg_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

QImage png(const std::string& name)
{
    auto bytes = embedded_file(name);
    return QImage::fromData(bytes.data(), static_cast<int>(bytes.size()), "PNG");
}

std::string toolbar_name(int i, const char* look)
{
    return "images/toolbar_" + std::string(i < 10 ? "0" : "") + std::to_string(i) + look + ".png";
}

// The summed opacity and colour of a picture's pixels.
struct ink {
    double opacity = 0;
    int coloured = 0;   // pixels whose red, green and blue differ by more than a trace
};

ink ink_of(const QImage& picture)
{
    ink result;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            result.opacity += c.alphaF();
            if (c.alpha() > 0 && std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 8)
                ++result.coloured;
        }
    return result;
}

TEST(Pictures, EveryPictureHasTheSizeOfItsControl)
{
    struct picture_case { std::string name; int w, h; };
    std::vector<picture_case> cases = {{"images/logo.png", 170, 39}, {"images/device_front.png", 149, 79}};
    for (const char* l : {"en", "fr", "de", "es", "pt", "pl"}) cases.push_back({std::string("images/flag_") + l + ".png", 27, 17});
    for (int i = 0; i < 15; ++i) {
        cases.push_back({toolbar_name(i, ""), 32, 32});
        cases.push_back({toolbar_name(i, "_off"), 32, 32});
    }
    for (int size : {16, 24, 32, 48, 64, 128, 256}) cases.push_back({"images/icon_" + std::to_string(size) + ".png", size, size});
    for (const picture_case& c : cases) {
        QImage image = png(c.name);
        ASSERT_FALSE(image.isNull()) << c.name;
        EXPECT_EQ(image.size(), QSize(c.w, c.h)) << c.name;
    }
    EXPECT_TRUE(png("images/logo.png").hasAlphaChannel());
}

// Each toolbar picture is its own, and disabled it has no colour and at most half its ink, so that a
// disabled button reads as one beside the coloured ones.
TEST(Pictures, ToolbarPicturesDifferAndTheirDisabledLookIsGreyAndFaint)
{
    std::vector<QImage> seen;
    for (int i = 0; i < 15; ++i) {
        SCOPED_TRACE(toolbar_name(i, ""));
        const QImage picture = png(toolbar_name(i, "")).convertToFormat(QImage::Format_ARGB32);
        for (const QImage& other : seen) EXPECT_NE(picture, other);
        seen.push_back(picture);
        const ink normal = ink_of(picture), disabled = ink_of(png(toolbar_name(i, "_off")));
        EXPECT_GT(normal.coloured, 0);
        EXPECT_EQ(disabled.coloured, 0);
        EXPECT_GT(normal.opacity, 60);   // a picture, not a speck
        EXPECT_LE(disabled.opacity, normal.opacity / 2);
    }
}

TEST(Pictures, DevicePhotoDecodesWithLibjpeg)
{
    auto bytes = embedded_file("images/device_view.jpg");
    ASSERT_FALSE(bytes.empty());
    QImage picture = decode_jpeg(bytes);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(205, 177));
    EXPECT_EQ(picture.pixelColor(0, 0).lightness() > 240, true);   // white around the device

    // Damaged data gives no picture instead of ending the program.
    std::vector<std::uint8_t> garbage(300, 0x5A);
    EXPECT_TRUE(decode_jpeg(garbage).isNull());
    EXPECT_TRUE(decode_jpeg({}).isNull());
    std::vector<std::uint8_t> header_only(bytes.begin(), bytes.begin() + 20);
    EXPECT_TRUE(decode_jpeg(header_only).isNull());
}

}
