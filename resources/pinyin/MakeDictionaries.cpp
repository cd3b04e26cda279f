// Usage: make-dictionaries py.dat dyz.dat < Unihan_Readings.txt
// Writes, in GBK, "character,reading:" for every character, and "character,reading,reading...:"
// for those with several readings, the commonest first.

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextCodec>
#include <QTextStream>

namespace {

QMap<QChar, QStringList> readReadings(QTextStream& in)
{
    // The tab right after four characters keeps out code points of five digits, which one QChar
    // can't hold.
    const QRegularExpression entry(R"(^U\+(\w{4})\t(kMandarin|kXHC1983)\t(.*))");
    QMap<QChar, QStringList> readings;
    // The fields come in alphabetical order, which puts the customary reading first.
    for (QString line; in.readLineInto(&line);) {
        const auto match = entry.match(line);
        if (!match.hasMatch())
            continue;
        // A kXHC1983 value has its places in the dictionary before a colon, as in 0001.010:ā, and
        // only the part after the last colon is wanted. A kMandarin value has no colon and stays
        // whole.
        for (const QString& value : match.captured(3).split(' '))
            readings[QChar(match.captured(1).toInt(nullptr, 16))] << value.section(':', -1);
    }
    return readings;
}

// What the codec can't encode comes back as something else, so a round trip that changes the text
// shows that it doesn't fit.
bool fits(const QTextCodec& codec, const QString& text)
{
    return codec.toUnicode(codec.fromUnicode(text)) == text;
}

// Decomposing comes first: it splits an accented letter into the letter and its marks, which the
// pattern can then remove.
QString withoutTone(const QString& reading)
{
    return reading.normalized(QString::NormalizationForm_D).remove(QRegularExpression(R"(\pM)"));
}

// The old file is replaced only by commit(), so a failure before it leaves that file in place.
// Having nothing to write, as when no line matched, counts as a failure too.
bool write(const char* path, const QByteArray& bytes)
{
    QSaveFile file(QFile::decodeName(path));
    return !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()
           && file.commit();
}

} // namespace

int main(int argc, char* argv[])
{
    const QTextCodec* gbk = QTextCodec::codecForName("GBK");
    if (argc != 3 || !gbk)
        return EXIT_FAILURE;
    QTextStream in(stdin);
    in.setCodec("UTF-8");

    QString single;
    QString several;
    const auto all = readReadings(in);
    for (auto entry = all.begin(); entry != all.end(); ++entry) {
        if (!fits(*gbk, entry.key()))
            continue;
        QStringList readings;
        for (const QString& reading : entry.value())
            readings << (fits(*gbk, reading) ? reading : withoutTone(reading));
        // Has to follow the loop above, since two readings may become equal once their tones are
        // gone. The first of equal ones stays, which keeps the customary reading in front. With
        // zhōng and zhòng left, a character goes into both lists, with zhōng alone in the first.
        readings.removeDuplicates();
        const QString key = entry.key() + QString(',');
        single += key + readings.first() + ':';
        if (readings.size() > 1)
            several += key + readings.join(',') + ':';
    }
    return write(argv[1], gbk->fromUnicode(single)) && write(argv[2], gbk->fromUnicode(several))
               ? EXIT_SUCCESS
               : EXIT_FAILURE;
}
