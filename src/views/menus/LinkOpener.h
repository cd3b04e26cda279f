#pragma once

#include "elements/Linker.h"

#include <QObject>

class GraphicsView;

/// Follows the link of an object. A lesson may come from anyone, so a link never starts a program.
class LinkOpener : public QObject
{
    Q_OBJECT

public:
    explicit LinkOpener(GraphicsView& view);

signals:
    /// A link leads to this presentation.
    void lectureWanted(const QString& path);

private:
    void openLinker(LinkerType linkerType, const QString& linker);
    void openAddress(const QString& address);
    void openLinkedFile(const QString& path);

    GraphicsView& m_view;
};

/// Whether the name ends in ".ppt" or ".pptx".
bool isPresentationPath(const QString& path, Qt::CaseSensitivity sensitivity);
