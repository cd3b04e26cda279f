#pragma once

#include <QHash>
#include <QStringList>

/// The readings of Chinese characters, from "py.dat" (one each) and "dyz.dat" (several) in the
/// program folder. A file that can't be read knows no characters.
class PinYin
{
public:
    PinYin();

    /// The commonest first.
    QStringList readings(const QString& ch) const { return m_readings.value(ch); }
    /// The text with each character that has a reading replaced by it, after a blank.
    QString spell(const QString& text) const;

private:
    void load(const QString& fileName, int maxReadings);

    QHash<QString, QStringList> m_readings;
};
