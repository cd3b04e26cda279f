#include "views/lesson/LessonFile.h"

#include "foundation/Files.h"
#include "foundation/records/ChunkedWriter.h"
#include "foundation/records/FileVersion.h"
#include "foundation/records/RecordReader.h"
#include "foundation/records/RecordWriter.h"
#include "foundation/records/StoredPicture.h"
#include "pages/PageRecord.h"
#include "pages/PageScene.h"
#include "platform/FileInMemory.h"
#include "platform/ReplacedFile.h"

#include <QFile>
#include <QSaveFile>

#include <optional>

namespace {
bool isScreenSize(const QSizeF& size)
{
    constexpr double kMinSide = 16;
    return size.width() >= kMinSide && size.height() >= kMinSide
           && StoredPicture::isAllowedSize(size);
}

LessonContent failure(const QString& reason)
{
    return {{}, {}, reason.isEmpty() ? "The current file has been destroyed" : reason, {}};
}

using Pages = std::vector<std::unique_ptr<PageScene>>;

/// Reads `count` pages. Records have no lengths, so after a page whose log is damaged the next
/// page is looked for at each later page stamp, and taken where all the rest reads soundly from
/// there. `lostLogs` gets the numbers, counted from 0, of the pages that lost their history.
class PageReader
{
public:
    explicit PageReader(RecordReader& in) : m_in(in) {}

    bool read(int count, Pages& pages, QList<int>& lostLogs)
    {
        for (int i = 0; i < count; ++i) {
            PageReading reading = readPageRecord(m_in);
            if (!reading.page)
                return false;
            pages.push_back(std::move(reading.page));
            if (reading.lostLogAt < 0)
                continue;
            lostLogs << int(pages.size()) - 1;
            if (i == count - 1) {
                m_in.restartAt(m_in.end()); // the log was the rest of the file
                return m_in.ok();
            }
            return readAfterLostLog(reading.lostLogAt, count - i - 1, pages, lostLogs);
        }
        return m_in.ok();
    }

private:
    bool readAfterLostLog(qint64 logStart, int count, Pages& pages, QList<int>& lostLogs)
    {
        for (qint64 at = m_in.find(fileVersion(), logStart); at >= 0 && m_triesLeft > 0;
             at = m_in.find(fileVersion(), at + 1), --m_triesLeft) {
            m_in.restartAt(at);
            Pages rest;
            QList<int> restLost;
            const int first = int(pages.size());
            if (read(count, rest, restLost) && m_in.remaining() == 0) {
                for (int lost : qAsConst(restLost))
                    lostLogs << first + lost;
                std::move(rest.begin(), rest.end(), std::back_inserter(pages));
                return true;
            }
        }
        m_in.fail();
        return false;
    }

    RecordReader& m_in;
    int m_triesLeft = 1000; // a hostile file may have stamps everywhere
};

QString lostHistoryNotice(const QList<int>& pages)
{
    QStringList numbers;
    for (int page : pages)
        numbers << QString::number(page + 1);
    return pages.size() == 1
               ? QString("The history of page %1 could not be read, so the page opens without "
                         "it.")
                     .arg(numbers.first())
               : QString("The history of pages %1 could not be read, so these pages open "
                         "without it.")
                     .arg(numbers.join(", "));
}

/// Why writing `file` failed. When a full disk takes only part of a write, Qt drops the reason,
/// and writing once more gives it; what has been written is discarded anyway.
QString writeFailure(QSaveFile& file)
{
    QFile again;
    if (file.isOpen()
        && again.open(file.handle(), QIODevice::WriteOnly | QIODevice::Unbuffered,
                      QFileDevice::DontCloseHandle)
        && again.write(QByteArray(1, '\0')) != 1)
        return again.errorString();
    return file.errorString();
}
} // namespace

LessonContent readLessonFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(path + ": " + file.errorString());

    // Fields go many times quicker from memory than through the file's own buffer, so the file
    // is read at once, unless it is too large to be held twice for a while.
    constexpr qint64 kMaxReadAtOnce = qint64(512) << 20;
    const bool atOnce = file.size() <= kMaxReadAtOnce;
    LessonContent content;
    const std::optional<platform::FileInMemory> whole =
        atOnce ? std::make_optional<platform::FileInMemory>(file) : std::nullopt;
    RecordReader in = whole ? RecordReader(whole->bytes()) : RecordReader(&file);
    in.require(isFileVersion(in.read<int>()));
    in >> content.viewSize;
    in.require(isScreenSize(content.viewSize));
    QList<int> lostLogs;
    const int count = in.readCount();
    if (!in.ok() || !PageReader(in).read(count, content.pages, lostLogs))
        return failure(in.reason());
    if (!lostLogs.isEmpty())
        content.warning = lostHistoryNotice(lostLogs);
    return content;
}

QString writeLessonFile(const QString& path, const QSizeF& viewSize, const QList<PageScene*>& pages)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return path + ": " + file.errorString();

    ChunkedWriter chunks(file);
    RecordWriter out(&chunks);
    out << fileVersion() << viewSize << pages.size();
    for (PageScene* page : pages)
        writePage(out, *page);
    // QSaveFile::commit() overlooks a failure of the last flush, which is where a small lesson
    // meets a full disk.
    const platform::ReplacedFile replaced(path);
    if (out.ok() && chunks.passOn() && file.flush() && file.commit())
        return {};
    return out.reason().isEmpty() ? path + ": " + writeFailure(file) : out.reason();
}

bool isLessonPath(const QString& path)
{
    return suffixOf(path).toLower() == ".iwb";
}
