#pragma once

#include "platform/BoundProcess.h"
#include "platform/office/Uno.h"

#include <com/sun/star/lang/XComponent.hpp>

namespace platform {

enum class DocumentKind { Text, Spreadsheet, Presentation };

/// A LibreOffice of our own. Its profile keeps it apart from one that the user has open, and it
/// cannot outlive this program.
class PrivateOffice
{
public:
    enum class Display { Headless, Windows };

    /// `folder` takes the profile and the temporary files. Nothing is started yet.
    explicit PrivateOffice(QString folder);
    ~PrivateOffice();

    /// Starts it unless it runs. Throws Unavailable.
    OfficeContext start(Display display);

    /// Opens a document read-only, without running its macros or following its links. It is hidden
    /// when the display is Headless. Throws Unavailable or Unreadable.
    Reference<css::lang::XComponent> open(const QString& path, DocumentKind kind, Display display);

    void quit();

private:
    void launch(const QString& pipeName, Display display);
    QString tempFolder() const;

    QString m_folder;
    BoundProcess m_process;
    OfficeContext m_context;
};

} // namespace platform
