// The class library's colours by name ("clBlue", "clBtnFace" ...), as the grid markup and the layouts
// write them, and the system colours with the values of the classic desktop scheme.
#pragma once

#include <QColor>
#include <QString>

#include <optional>

namespace platform::colors {

inline const QColor black{0x00, 0x00, 0x00};
inline const QColor maroon{0x80, 0x00, 0x00};
inline const QColor green{0x00, 0x80, 0x00};
inline const QColor olive{0x80, 0x80, 0x00};
inline const QColor navy{0x00, 0x00, 0x80};
inline const QColor purple{0x80, 0x00, 0x80};
inline const QColor teal{0x00, 0x80, 0x80};
inline const QColor gray{0x80, 0x80, 0x80};
inline const QColor silver{0xC0, 0xC0, 0xC0};
inline const QColor red{0xFF, 0x00, 0x00};
inline const QColor lime{0x00, 0xFF, 0x00};
inline const QColor yellow{0xFF, 0xFF, 0x00};
inline const QColor blue{0x00, 0x00, 0xFF};
inline const QColor fuchsia{0xFF, 0x00, 0xFF};
inline const QColor aqua{0x00, 0xFF, 0xFF};
inline const QColor white{0xFF, 0xFF, 0xFF};
// System colours.
inline const QColor btn_face{0xF0, 0xF0, 0xF0};
inline const QColor window{0xFF, 0xFF, 0xFF};
inline const QColor window_text{0x00, 0x00, 0x00};
inline const QColor gray_text{0x6D, 0x6D, 0x6D};
inline const QColor highlight{0x33, 0x99, 0xFF};

// A colour by its class-library name ("clBlue"), case-insensitive, or an HTML colour ("#0000FF",
// "blue"); none for anything else.
std::optional<QColor> color_by_name(const QString& name);

}  // namespace platform::colors
