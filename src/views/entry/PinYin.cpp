/*
 * Reads tables of character readings at construction and spells text with them. A file is GBK text
 * with records parted by colons, each a character and its readings parted by commas.
 */
#include "views/entry/PinYin.h"

#include "foundation/Folders.h"

#include <QFile>
#include <QTextCodec>

#include <limits>

PinYin::PinYin()
{
    load("py.dat", 1);
    // Loaded second, so that its entries replace those for the same characters.
    load("dyz.dat", std::numeric_limits<int>::max());
}

void PinYin::load(const QString& fileName, int maxReadings)
{
    const QTextCodec* gbk = QTextCodec::codecForName("GBK");
    QFile file(appDir() + '/' + fileName);
    if (!gbk || !file.open(QIODevice::ReadOnly))
        return;
    for (const QString& record : gbk->toUnicode(file.readAll()).split(':')) {
        QStringList fields = record.split(',');
        const QString character = fields.takeFirst();
        // With a limit of 1, a record "X,a,b" is skipped whole. An empty record has no readings
        // and is skipped too.
        if (!fields.isEmpty() && fields.size() <= maxReadings)
            m_readings.insert(character, fields);
    }
}

QString PinYin::spell(const QString& text) const
{
    QString result;
    for (const QChar unit : text) {
        const QStringList found = readings(unit);
        // A blank goes only before a reading, and not at the start. If X and Y read "x" and "y",
        // "X1Y" becomes "x1 y".
        if (!found.isEmpty() && !result.isEmpty())
            result += ' ';
        result += found.value(0, unit);
    }
    return result;
}
