#pragma once

#include <QList>
#include <QSizeF>
#include <QString>

#include <memory>
#include <vector>

class PageScene;

/// What a lesson file holds, or why it could not be read.
struct LessonContent
{
    QSizeF viewSize; ///< of the view on the screen that the lesson was made on
    std::vector<std::unique_ptr<PageScene>> pages;
    QString error;
    /// What the teacher must know about a lesson that opens all the same.
    QString warning;
};

/// Reads the whole file before anything is shown, so that a damaged one costs nothing.
LessonContent readLessonFile(const QString& path);

/// Whatever happens meanwhile, the file is afterwards either the old one or the new one, whole.
/// Returns the reason of a failure, or nothing.
[[nodiscard]] QString writeLessonFile(const QString& path, const QSizeF& viewSize,
                                      const QList<PageScene*>& pages);

/// Whether the name ends in ".iwb", in any letter case.
bool isLessonPath(const QString& path);
