#include "views/lesson/LessonFile.h"

#include "foundation/Files.h"
#include "foundation/records/FileVersion.h"
#include "foundation/records/RecordReader.h"
#include "foundation/records/RecordWriter.h"
#include "foundation/records/StoredPicture.h"
#include "pages/PageRecord.h"
#include "pages/PageScene.h"

#include <QFile>
#include <QSaveFile>

namespace {
bool isScreenSize(const QSizeF& size)
{
    constexpr double kMinSide = 16;
    return size.width() >= kMinSide && size.height() >= kMinSide
           && StoredPicture::isAllowedSize(size);
}

LessonContent failure(const QString& reason)
{
    return {{}, {}, reason.isEmpty() ? "The current file has been destroyed" : reason};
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

    LessonContent content;
    RecordReader in(&file);
    in.require(isFileVersion(in.read<int>()));
    in >> content.viewSize;
    in.require(isScreenSize(content.viewSize));
    for (int left = in.readCount(); left > 0 && in.ok(); --left)
        content.pages.push_back(readPage(in));
    if (!in.ok())
        return failure(in.reason());
    return content;
}

QString writeLessonFile(const QString& path, const QSizeF& viewSize, const QList<PageScene*>& pages)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return path + ": " + file.errorString();

    RecordWriter out(&file);
    out << fileVersion() << viewSize << pages.size();
    for (PageScene* page : pages)
        writePage(out, *page);
    // QSaveFile::commit() overlooks a failure of the last flush, which is where a small lesson
    // meets a full disk.
    if (out.ok() && file.flush() && file.commit())
        return {};
    return out.reason().isEmpty() ? path + ": " + writeFailure(file) : out.reason();
}

bool isLessonPath(const QString& path)
{
    return suffixOf(path).toLower() == ".iwb";
}
