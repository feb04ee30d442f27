#include "platform/grid_markup.h"

#include <QRegularExpression>

#include <algorithm>
#include <vector>

#include "platform/colors.h"
#include "platform/designed_fonts.h"
#include "platform/text_codes.h"

namespace platform {
namespace {

struct open_tag {
    QString name;      // upper case markup name
    QString closing;   // the rich-text closing tag
    bool symbol;       // a FONT of face "Symbol"
};

struct parsed_tag {
    bool closing = false;
    QString name;   // upper case
    std::vector<std::pair<QString, QString>> attributes;   // lower-case names
};

// Parses "<...>" starting at `from` (the '<'); false when the text there is no tag.
bool parse_tag(const QString& text, qsizetype from, qsizetype& end, parsed_tag& tag)
{
    static const QRegularExpression tag_pattern(
        QString::fromLatin1(R"re(\G<\s*(/?)\s*([A-Za-z]+)((?:\s+[A-Za-z-]+\s*(?:=\s*(?:"[^"]*"|'[^']*'|[^\s>"']+))?)*)\s*/?\s*>)re"));
    static const QRegularExpression attribute_pattern(
        QString::fromLatin1(R"re(([A-Za-z-]+)\s*(?:=\s*(?:"([^"]*)"|'([^']*)'|([^\s>"']+)))?)re"));
    const QRegularExpressionMatch m = tag_pattern.match(text, from, QRegularExpression::NormalMatch,
                                                        QRegularExpression::AnchorAtOffsetMatchOption);
    if (!m.hasMatch()) return false;
    end = m.capturedEnd(0);
    tag.closing = !m.captured(1).isEmpty();
    tag.name = m.captured(2).toUpper();
    tag.attributes.clear();
    auto it = attribute_pattern.globalMatch(m.captured(3));
    while (it.hasNext()) {
        const QRegularExpressionMatch a = it.next();
        QString value = a.captured(2);
        if (value.isNull()) value = a.captured(3);
        if (value.isNull()) value = a.captured(4);
        tag.attributes.emplace_back(a.captured(1).toLower(), value);
    }
    return true;
}

QString attribute(const parsed_tag& tag, const char* name)
{
    for (const auto& [key, value] : tag.attributes)
        if (key == QLatin1String(name)) return value;
    return {};
}

QString escaped(QChar c)
{
    if (c == u'<') return QStringLiteral("&lt;");
    if (c == u'>') return QStringLiteral("&gt;");
    if (c == u'&') return QStringLiteral("&amp;");
    return QString(c);
}

}  // namespace

QString grid_markup_to_rich_text(const QString& markup)
{
    QString out;
    std::vector<open_tag> open;
    bool symbol = false;
    auto refresh_symbol = [&] {
        symbol = false;
        for (const open_tag& t : open)
            if (t.name == u"FONT") symbol = t.symbol;
    };

    for (qsizetype i = 0; i < markup.size();) {
        const QChar c = markup[i];
        parsed_tag tag;
        qsizetype end = 0;
        if (c != u'<' || !parse_tag(markup, i, end, tag)) {
            out += escaped(symbol ? symbol_font_letter(c) : c);
            ++i;
            continue;
        }
        i = end;
        if (tag.name == u"BR") {
            if (!tag.closing) out += QStringLiteral("<br/>");
            continue;
        }
        if (tag.closing) {
            // Close the innermost open tag of this name, and the tags opened inside it.
            auto match = std::find_if(open.rbegin(), open.rend(), [&](const open_tag& t) { return t.name == tag.name; });
            if (match == open.rend()) continue;
            const std::size_t keep = static_cast<std::size_t>(open.rend() - match) - 1;
            while (open.size() > keep) {
                out += open.back().closing;
                open.pop_back();
            }
            refresh_symbol();
            continue;
        }
        if (tag.name == u"B") {
            out += QStringLiteral("<b>");
            open.push_back({tag.name, QStringLiteral("</b>"), false});
        } else if (tag.name == u"SUB" || tag.name == u"SUP") {
            const QString lower = tag.name.toLower();
            out += u'<' + lower + u'>';
            open.push_back({tag.name, QStringLiteral("</") + lower + u'>', false});
        } else if (tag.name == u"P") {
            const QString align = attribute(tag, "align").toLower();
            out += align.isEmpty() ? QStringLiteral("<p>") : QStringLiteral("<p align=\"") + align + u'"' + u'>';
            open.push_back({tag.name, QStringLiteral("</p>"), false});
        } else if (tag.name == u"FONT") {
            const QString face = attribute(tag, "face");
            // A FONT without a face keeps the face around it.
            const bool is_symbol = face.isEmpty() ? symbol : face.compare(u"Symbol", Qt::CaseInsensitive) == 0;
            QString style;
            if (!face.isEmpty() && !is_symbol) style += QStringLiteral("font-family:'") + face + QStringLiteral("'; ");
            bool size_ok = false;
            const int size = attribute(tag, "size").toInt(&size_ok);
            // Sizes are points of the designed 96 dots per inch, given in pixels so that every screen shows
            // the cells as designed.
            if (size_ok && size > 0) style += QStringLiteral("font-size:%1px; ").arg(designed_pixels(size));
            if (const auto color = colors::color_by_name(attribute(tag, "color")))
                style += QStringLiteral("color:") + color->name() + QStringLiteral("; ");
            style.chop(style.isEmpty() ? 0 : 1);   // no blank after the last declaration
            out += style.isEmpty() ? QStringLiteral("<span>") : QStringLiteral("<span style=\"") + style + QStringLiteral("\">");
            open.push_back({tag.name, QStringLiteral("</span>"), is_symbol});
            refresh_symbol();
        }
        // Any other tag is dropped.
    }
    while (!open.empty()) {
        out += open.back().closing;
        open.pop_back();
    }
    return out;
}

}  // namespace platform
