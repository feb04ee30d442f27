#include "platform/ini_file.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>

#include <optional>

namespace platform {
namespace {

const QByteArray byte_order_mark("\xEF\xBB\xBF");

// The file's lines; `marked` tells whether it starts with a byte order mark (an editor's, kept when the
// file is written again), which is not part of its first line.
QStringList read_lines(const QString& path, bool* marked = nullptr)
{
    QFile file(path);
    if (marked) *marked = false;
    if (!file.open(QIODevice::ReadOnly)) return {};
    QByteArray bytes = file.readAll();
    if (bytes.startsWith(byte_order_mark)) {
        bytes.remove(0, byte_order_mark.size());
        if (marked) *marked = true;
    }
    QStringList lines = QString::fromUtf8(bytes).split(u'\n');
    for (QString& line : lines)
        if (line.endsWith(u'\r')) line.chop(1);
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    return lines;
}

std::optional<QString> section_name(const QString& line)
{
    const QString t = line.trimmed();
    if (t.size() < 2 || !t.startsWith(u'[') || !t.endsWith(u']')) return std::nullopt;
    return t.mid(1, t.size() - 2).trimmed();
}

// The index of the section's header line, or -1.
qsizetype find_section(const QStringList& lines, const QString& section)
{
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (const auto name = section_name(lines[i]); name && name->compare(section, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// The index of the key's line in the section that starts after `header`, or -1; `end` gets the index
// after the section's last line.
qsizetype find_key(const QStringList& lines, qsizetype header, const QString& key, qsizetype& end)
{
    qsizetype found = -1;
    end = header + 1;
    for (qsizetype i = header + 1; i < lines.size(); ++i) {
        if (section_name(lines[i])) break;
        end = i + 1;
        const qsizetype eq = lines[i].indexOf(u'=');
        if (found < 0 && eq > 0 && lines[i].left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0) found = i;
    }
    return found;
}

}  // namespace

QString ini_file::read_string(const QString& section, const QString& key, const QString& fallback) const
{
    const QStringList lines = read_lines(path_);
    const qsizetype header = find_section(lines, section);
    if (header < 0) return fallback;
    qsizetype end = 0;
    const qsizetype line = find_key(lines, header, key, end);
    if (line < 0) return fallback;
    return lines[line].mid(lines[line].indexOf(u'=') + 1).trimmed();
}

int ini_file::read_integer(const QString& section, const QString& key, int fallback) const
{
    QString text = read_string(section, key, QString()).trimmed();
    bool negative = false;
    if (text.startsWith(u'-') || text.startsWith(u'+')) {
        negative = text.startsWith(u'-');
        text.remove(0, 1);
    }
    int base = 10;
    if (text.startsWith(u'$')) {
        base = 16;
        text.remove(0, 1);
    } else if (text.startsWith(u"0x", Qt::CaseInsensitive)) {
        base = 16;
        text.remove(0, 2);
    }
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok, base);
    // One sign, before the number: "--3" is no number.
    const bool signed_again = text.startsWith(u'-') || text.startsWith(u'+');
    if (!ok || text.isEmpty() || signed_again || value > 2147483648LL || (!negative && value > 2147483647LL)) return fallback;
    return static_cast<int>(negative ? -value : value);
}

void ini_file::write_string(const QString& section, const QString& key, const QString& value) const
{
    bool marked = false;
    QStringList lines = read_lines(path_, &marked);
    const QString entry = key + u'=' + value;
    qsizetype header = find_section(lines, section);
    if (header < 0) {
        if (!lines.isEmpty() && !lines.back().trimmed().isEmpty()) lines << QString();
        lines << u'[' + section + u']' << entry;
    } else {
        qsizetype end = 0;
        const qsizetype line = find_key(lines, header, key, end);
        if (line >= 0) {
            lines[line] = entry;
        } else {
            while (end > header + 1 && lines[end - 1].trimmed().isEmpty()) --end;
            lines.insert(end, entry);
        }
    }
    QSaveFile file(path_);
    QByteArray bytes = marked ? byte_order_mark : QByteArray();
    for (const QString& l : lines) bytes += l.toUtf8() + "\r\n";
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw file_error(("Unable to write to " + path_).toStdString());
}

void ini_file::write_integer(const QString& section, const QString& key, int value) const
{
    write_string(section, key, QString::number(value));
}

}  // namespace platform
