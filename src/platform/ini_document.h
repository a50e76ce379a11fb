// The settings store's INI text held in memory: keys named "group/key" with text values,
// read and written in the INI format of QSettings, so the files stay readable by both.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform {

class IniDocument {
  public:
    // Reads an INI text; lines that hold no key are passed over, and a key given twice keeps
    // its last value. Values read as QSettings gives them as text.
    static IniDocument parse(const QByteArray &text);
    // The whole text: keys grouped by section in the order they were read or added, one
    // "key=value" line each, sections parted by a blank line. Keys that were read and not
    // changed keep their value as it was written in the file, where it ends on its own line;
    // a value left open there (an open quote, a backslash that takes the line break after
    // it) is written afresh from what was read of it, so it never takes in the keys after it.
    QByteArray text() const;

    // Names are "group/key"; a name without a slash belongs to no group.
    std::optional<QString> value(const QString &name) const;
    void setValue(const QString &name, const QString &value);
    // Both return whether anything was there to remove.
    bool remove(const QString &name);
    bool removeGroup(const QString &group);
    // The keys directly in a group, in file order.
    QStringList childKeys(const QString &group) const;
    // Every name, in file order.
    QStringList allKeys() const;

  private:
    struct Entry {
        QString name;
        QByteArray stored; // the value as it stands in the file, read only when asked for
    };
    qsizetype find(const QString &name) const;
    QList<Entry> entries_;
};

} // namespace platform
