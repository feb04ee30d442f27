#include "platform/designed_fonts.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>

namespace platform {
namespace {

// Where Debian's wine fonts package puts its fonts: outside the system's font folders, so they are
// loaded by file.
const char* const tahoma_files[] = {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"};

bool load_tahoma()
{
    bool loaded = false;
    for (const char* file : tahoma_files)
        if (QFile::exists(QString::fromLatin1(file)) && QFontDatabase::addApplicationFont(QString::fromLatin1(file)) >= 0)
            loaded = true;
    return loaded;
}

}  // namespace

bool use_designed_fonts()
{
    static const bool tahoma = [] {
        const bool found = load_tahoma();
        // The grids' markup names Arial; Liberation Sans has its metrics.
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        return found;
    }();
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(designed_font_pixels);
    // Without Tahoma: the nearest sans-serif font at the same pixel size.
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
    return tahoma;
}

int designed_pixels(int points)
{
    return (points * 96 + 36) / 72;
}

}  // namespace platform
