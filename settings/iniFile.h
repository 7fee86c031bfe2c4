#pragma once

#include <QString>
#include <QStringList>

#include <memory>

// An INI file, read and rewritten whole. Construction only stores the path;
// the file is read at the first access. Unknown sections, keys and comments
// keep their place and text; section and key names match regardless of case.
class IniFile
{
public:
    explicit IniFile(const QString &path);
    ~IniFile();
    IniFile(const IniFile &) = delete;
    IniFile &operator=(const IniFile &) = delete;

    const QString &path() const { return m_path; }

    QString ReadString(const QString &section, const QString &key, const QString &defaultValue);
    int ReadInteger(const QString &section, const QString &key, int defaultValue);
    void WriteString(const QString &section, const QString &key, const QString &value);
    void WriteInteger(const QString &section, const QString &key, int value);

    // Section names in file order, each once (its first occurrence).
    QStringList ReadSections();
    // Key names of the first section of that name, in file order.
    QStringList ReadSection(const QString &section);
    // Removes every section of that name with its keys.
    void EraseSection(const QString &section);
    // Removes the key from the first section of that name.
    void DeleteKey(const QString &section, const QString &key);

    // Writes the whole file atomically. Raises AppError "Unable to write to
    // <path>" when it cannot; the file on disk is then left as it was.
    void UpdateFile();

private:
    struct Data;
    Data &data();

    QString m_path;
    std::unique_ptr<Data> m_data;
};

// The integer conversion of ReadInteger: "0x"/"0X" and hexadecimal digits when
// the text is longer than two characters; otherwise decimal with an optional
// sign, or hexadecimal after "$", "x" or "X". Anything else, an empty text or a
// number outside the signed 32-bit range gives the default.
int IniTextToInteger(const QString &text, int defaultValue);
