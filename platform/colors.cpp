/*
 * Turns a colour's written name into a colour, trying the class-library names first and the HTML
 * forms after them. Case and surrounding blanks do not matter: " CLBLUE " matches the table, while
 * "#0000FF" passes it and is read as HTML.
 */
#include "platform/colors.h"

#include <utility>
#include <vector>

namespace platform::colors {

std::optional<QColor> color_by_name(const QString& name)
{
    // Built at the first call and kept for the later ones. Both spellings of grey lead to the same
    // colour.
    static const std::vector<std::pair<QLatin1String, QColor>> named = {
        {QLatin1String("clBlack"), black}, {QLatin1String("clMaroon"), maroon},
        {QLatin1String("clGreen"), green}, {QLatin1String("clOlive"), olive},
        {QLatin1String("clNavy"), navy}, {QLatin1String("clPurple"), purple},
        {QLatin1String("clTeal"), teal}, {QLatin1String("clGray"), gray},
        {QLatin1String("clGrey"), gray}, {QLatin1String("clSilver"), silver},
        {QLatin1String("clRed"), red}, {QLatin1String("clLime"), lime},
        {QLatin1String("clYellow"), yellow}, {QLatin1String("clBlue"), blue},
        {QLatin1String("clFuchsia"), fuchsia}, {QLatin1String("clAqua"), aqua},
        {QLatin1String("clWhite"), white}, {QLatin1String("clBtnFace"), btn_face},
        {QLatin1String("clWindow"), window}, {QLatin1String("clWindowText"), window_text},
        {QLatin1String("clGrayText"), gray_text}, {QLatin1String("clHighlight"), highlight},
        {QLatin1String("clCream"), QColor(0xFF, 0xFB, 0xF0)},
        {QLatin1String("clMoneyGreen"), QColor(0xC0, 0xDC, 0xC0)},
        {QLatin1String("clSkyBlue"), QColor(0xA6, 0xCA, 0xF0)},
        {QLatin1String("clMedGray"), QColor(0xA0, 0xA0, 0xA4)},
    };
    const QString trimmed = name.trimmed();
    for (const auto& [label, color] : named)
        if (trimmed.compare(label, Qt::CaseInsensitive) == 0) return color;
    // An unknown name with the library's prefix ends here and is not tried as HTML.
    if (trimmed.startsWith(u"cl", Qt::CaseInsensitive)) return std::nullopt;
    const QColor html = QColor::fromString(trimmed);
    // Qt returns an invalid colour for text it cannot read, an empty one included; the caller gets
    // none instead.
    if (html.isValid()) return html;
    return std::nullopt;
}

}  // namespace platform::colors
