// The built-in pictures: each of the size its control shows, and the JPEG decoder on good and bad bytes.
#include "shell/resources/embedded_files.h"
#include "shell/jpeg_picture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

QImage png(const char* name)
{
    auto bytes = embedded_file(name);
    return QImage::fromData(bytes.data(), static_cast<int>(bytes.size()), "PNG");
}

TEST(Pictures, EveryPictureHasTheSizeOfItsControl)
{
    struct picture_case { std::string name; int w, h; };
    std::vector<picture_case> cases = {{"images/logo.png", 170, 39}, {"images/device_front.png", 149, 79}};
    for (const char* l : {"en", "fr", "de", "es", "pt", "pl"}) cases.push_back({std::string("images/flag_") + l + ".png", 27, 17});
    for (int i = 0; i < 15; ++i) cases.push_back({"images/toolbar_" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".png", 32, 32});
    for (const picture_case& c : cases) {
        QImage image = png(c.name.c_str());
        ASSERT_FALSE(image.isNull()) << c.name;
        EXPECT_EQ(image.size(), QSize(c.w, c.h)) << c.name;
    }
    EXPECT_TRUE(png("images/logo.png").hasAlphaChannel());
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
