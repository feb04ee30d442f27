// INI files as the class library reads and writes them: "[Section]" lines and "key=value" lines,
// section and key names compared without regard to case. Every write goes to the file at once.
#pragma once

#include <QString>

#include <stdexcept>

namespace platform {

// A file that cannot be opened or created; the message is the one the error display shows.
class file_error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ini_file {
public:
    explicit ini_file(QString path) : path_(std::move(path)) {}

    // The value, or the default for a missing file, section or key.
    QString read_string(const QString& section, const QString& key, const QString& fallback) const;
    // A value that is not a whole number (decimal, or hexadecimal after "$" or "0x") gives the default.
    int read_integer(const QString& section, const QString& key, int fallback) const;

    // Writes the value, adding the section and key where missing; throws file_error when the file
    // cannot be written.
    void write_string(const QString& section, const QString& key, const QString& value) const;
    void write_integer(const QString& section, const QString& key, int value) const;

    const QString& path() const { return path_; }

private:
    QString path_;
};

}  // namespace platform
