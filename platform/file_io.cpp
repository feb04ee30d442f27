#include "platform/file_io.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {
namespace {

std::string file_error(const char* what, const std::string& path, const QString& reason)
{
    return std::string(what) + " \"" + path + "\". " + reason.toStdString();
}

}  // namespace

bool read_whole_file(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& error)
{
    QFile file(QString::fromStdString(path));
    // Only a file has an end: a device (/dev/zero) would be read until memory runs out, and opening a
    // pipe waits for a writer.
    const QFileInfo info(file);
    if (info.exists() && !info.isFile()) {
        error = file_error("Cannot open file", path, QStringLiteral("It is not a file."));
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        error = file_error("Cannot open file", path, file.errorString());
        return false;
    }
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        error = file_error("Cannot read file", path, file.errorString());
        return false;
    }
    bytes.assign(data.begin(), data.end());
    return true;
}

bool write_file_safely(const std::string& path, std::span<const std::uint8_t> bytes, std::string& error)
{
    QSaveFile file(QString::fromStdString(path));
    // Rename only: never fall back to writing the target in place.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file_error("Cannot create file", path, file.errorString());
        return false;
    }
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(reinterpret_cast<const char*>(bytes.data()), size) != size || !file.commit()) {
        error = file_error("Cannot write file", path, file.errorString());
        return false;
    }
    return true;
}

}  // namespace platform
