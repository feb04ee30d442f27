#include "app/program_icon.h"

#include "shell/resources/embedded_files.h"

#include <QImage>
#include <QPixmap>
#include <string>

QIcon program_icon()
{
    // Drawn for each size rather than scaled: the small ones keep their waves sharp.
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const auto bytes = embedded_file("images/icon_" + std::to_string(size) + ".png");
        QImage image = QImage::fromData(bytes.data(), static_cast<int>(bytes.size()), "PNG");
        if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
