// The wizard toolbar of the main window in each of the six languages: three framed buttons in a bold
// 13-pixel font, 69 pixels wide, each drawing its caption inside its own edges (a caption too wide for
// the font is drawn smaller, never over the edge).
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/designed_fonts.h"
#include "platform/menus.h"
#include "platform/scripted_services.h"
#include "app/main_window.h"
#include "tests/screens/text_fit.h"
#include "tests/shell/support/screen_fixture.h"

namespace {

// The columns in which the caption of `button` puts ink: what differs from the same button without it.
std::pair<int, int> caption_columns(platform::tool_button& button)
{
    const QImage with = button.grab().toImage();
    const QString caption = button.text();
    button.setText(QString());
    const QImage without = button.grab().toImage();
    button.setText(caption);
    int first = with.width(), last = -1;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y)) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}

}  // namespace

TEST(TextFit, WizardToolbarCaptionsStayInsideTheirButtonsInEveryLanguage)
{
    test_application();
    ASSERT_TRUE(platform::use_designed_fonts()) << "Tahoma is missing: scripts/setup.sh installs fonts-wine";
    platform::scripted_services::installation ui;
    QTemporaryDir directory;   // the start form writes the configuration file there
    platform::set_program_directory(directory.path());
    QTimer::singleShot(0, [] {
        if (auto* start = qobject_cast<platform::form*>(QApplication::activeModalWidget()))
            start->set_modal_result(platform::modal_ok);
    });
    TfrMain main;
    auto* bar = main.component<QWidget>("TBR_zestaw_0");
    bar->show();
    main.show();
    const QString review = qEnvironmentVariable("K316_REVIEW_DIR");
    std::vector<std::string> faults;
    // Columns kept clear of ink at each side: the button's edge and at least a pixel of air.
    constexpr int edge = 3;
    text_fit::in_every_language([&](int number, const std::string& language) {
        main.show_language();
        for (const char* name : {"TB0_0", "TB0_1", "TB0_2"}) {
            auto& button = *main.component<platform::tool_button>(name);
            const std::string where = language + ", " + name + " \"" + button.text().toStdString() + "\"";
            EXPECT_TRUE(button.font().bold()) << where;
            EXPECT_EQ(button.font().pixelSize(), 13) << where;
            EXPECT_EQ(button.width(), 69) << where;
            EXPECT_FALSE(button.autoRaise()) << where << ": its edges show only under the mouse";
            // Smaller than 10 pixels a bold caption no longer reads at a glance.
            if (button.caption_font().pixelSize() < 10)
                faults.push_back(where + ": drawn in " + std::to_string(button.caption_font().pixelSize()) + " pixels");
            const auto [first, last] = caption_columns(button);
            if (last < 0 || first < edge || last >= button.width() - edge)
                faults.push_back(where + ": the caption covers columns " + std::to_string(first) + " to " +
                                 std::to_string(last) + " of 0 to " + std::to_string(button.width() - 1));
        }
        if (!review.isEmpty())
            bar->grab().save(QDir(review).filePath(QString("wizard_toolbar_%1.png").arg(number)));
    });
    EXPECT_TRUE(faults.empty()) << text_fit::listed(faults);
    platform::set_program_directory(QString());
}
