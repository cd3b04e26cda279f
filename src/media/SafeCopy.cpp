/*
 * Copies in chunks of 4 MiB through QSaveFile, which writes to a temporary file and puts it in the
 * target's place at commit().
 */
#include "media/SafeCopy.h"

#include "foundation/widgets/WaitPicture.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QScopeGuard>

bool copySafely(const QString& sourcePath, const QString& targetPath)
{
    QFile source(sourcePath);
    QSaveFile target(targetPath);
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly))
        return false;

    showWait();
    const auto waitEnd = qScopeGuard(hideWait);
    constexpr qint64 kChunkSize = 4 << 20;
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(kChunkSize);
        // The source isn't at its end here, so an empty chunk is a read error. Returning without
        // commit() leaves the target as it was.
        if (chunk.isEmpty() || target.write(chunk) != chunk.size())
            return false;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents
                                        | QEventLoop::ExcludeSocketNotifiers);
    }
    return target.commit();
}
