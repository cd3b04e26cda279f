#pragma once

#include <QPointer>

class CommandTable;
class GraphicsView;
class PageScene;
class QIODevice;

/// Takes the lesson out of the board: the current page as a picture or to a printer, all pages as a
/// PDF or Word document. What fails is reported, and leaves a file of that name as it was.
class Exporter : public QObject
{
public:
    explicit Exporter(GraphicsView& view);

    void addCommands(CommandTable& commands);

    /// Chooses the format by the file's suffix.
    void exportTo(const QString& path);

private:
    void exportPages();
    void saveAs();
    void printPages();

    // These return what went wrong, or nothing.
    QString write(const QString& path);
    QString exportPicture(QIODevice& out, const QString& path);
    QString exportPdf(QIODevice& out, const QString& path);
    QString exportWord(QIODevice& out, const QString& path);

    QList<QPointer<PageScene>> pages() const;

    GraphicsView& m_view;
};
