/*
 * Runs a LibreOffice child process on a profile of its own and loads documents in it over a named
 * pipe. open() gets its connection from start(), which reuses the running process or calls
 * launch() and then polls the pipe until a context comes back. The context counts only while the
 * process runs, so start() looks at both. quit(), which the destructor also calls, asks for a
 * normal end first and kills the process when that takes too long.
 */
#include "platform/office/PrivateOffice.h"

#include "platform/office/Requests.h"

#include <QDir>
#include <QStandardPaths>
#include <QUuid>

#include <com/sun/star/document/MacroExecMode.hpp>
#include <com/sun/star/document/UpdateDocMode.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/lang/XServiceInfo.hpp>

namespace platform {

namespace {

// Also the pause between two attempts to connect.
constexpr int kConnectIntervalMs = 50;
constexpr int kQuitLimitMs = 2000;
/// LibreOffice ends with this code after setting up a new profile, to be started again.
constexpr int kRestartExitCode = 81;

const char* serviceOf(DocumentKind kind)
{
    switch (kind) {
    case DocumentKind::Text:
        return "com.sun.star.text.TextDocument";
    case DocumentKind::Spreadsheet:
        return "com.sun.star.sheet.SpreadsheetDocument";
    case DocumentKind::Presentation:
        break;
    }
    return "com.sun.star.presentation.PresentationDocument";
}

/// LibreOffice reads whatever it does not recognise as plain text.
bool wasReadAsPlainText(const Reference<css::lang::XComponent>& document)
{
    // The arguments name the import filter that was used. The prefix covers "Text" as well as
    // "Text - txt - csv (StarCalc)", so a file read as CSV is refused although it is a genuine
    // spreadsheet document.
    for (const auto& argument : as<css::frame::XModel>(document)->getArgs()) {
        if (argument.Name == "FilterName")
            return argument.Value.get<rtl::OUString>().startsWith("Text");
    }
    return false;
}

} // namespace

PrivateOffice::PrivateOffice(QString folder) : m_folder(std::move(folder))
{
    // Nothing here reads the child's output, so it is dropped instead of piling up in QProcess's
    // buffers.
    m_process.setStandardInputFile(QProcess::nullDevice());
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.setStandardErrorFile(QProcess::nullDevice());
}

PrivateOffice::~PrivateOffice()
{
    quit();
}

OfficeContext PrivateOffice::start(Display display)
{
    // Waiting is what makes QProcess notice an end, as this program has no event loop.
    m_process.waitForFinished(0);
    // The reference stays non-null when the process dies, hence the second test. `display` matters
    // only for a launch: a running process is returned in the mode it was started with.
    if (m_context.is() && m_process.state() == QProcess::Running)
        return m_context;

    m_context.clear();
    // A new name for each start, so that a connection can't reach an earlier process. The restart
    // in the loop keeps the name.
    const QString pipeName = "tabulo-" + QUuid::createUuid().toString(QUuid::Id128);
    launch(pipeName, display);
    while (!m_context.is()) {
        // Serves as both pause and check. While the process lives this returns false after 50 ms
        // and a connection is tried; once it has ended, code 81 launches it again and any other
        // code gives up.
        if (m_process.waitForFinished(kConnectIntervalMs)) {
            if (m_process.exitCode() != kRestartExitCode)
                throw RequestFailure{OfficeStatus::Unavailable};
            launch(pipeName, display);
        }
        try {
            m_context = connectToOffice(pipeName);
        } catch (const css::uno::RuntimeException&) {
            // It went down for its restart in the middle of the greeting.
        }
    }
    return m_context;
}

Reference<css::lang::XComponent> PrivateOffice::open(const QString& path, DocumentKind kind,
                                                     Display display)
{
    // Outside the try block, so that a UNO exception from connecting isn't reported as an
    // unreadable document.
    const auto desktop = desktopOf(start(display));
    Reference<css::lang::XComponent> document;
    try {
        document = desktop->loadComponentFromURL(
            fileUrl(path), "_blank", 0,
            properties({property("Hidden", display == Display::Headless),
                        property("ReadOnly", true),
                        property("MacroExecutionMode", css::document::MacroExecMode::NEVER_EXECUTE),
                        property("UpdateDocMode", css::document::UpdateDocMode::NO_UPDATE)}));
    } catch (const css::uno::Exception&) {
        throw RequestFailure{OfficeStatus::Unreadable};
    }
    // A load can also fail by returning null instead of throwing.
    if (!document.is())
        throw RequestFailure{OfficeStatus::Unreadable};
    // LibreOffice chooses the document type from the file, not from `kind`: a spreadsheet
    // requested as Text loads well but lacks the text service.
    if (!as<css::lang::XServiceInfo>(document)->supportsService(toUno(serviceOf(kind)))
        || wasReadAsPlainText(document)) {
        // The caller never receives this document, so it must be closed here or it would stay open
        // in the process.
        document->dispose();
        throw RequestFailure{OfficeStatus::Unreadable};
    }
    return document;
}

void PrivateOffice::quit()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    try {
        if (m_context.is())
            desktopOf(m_context)->terminate();
    } catch (const css::uno::Exception&) {
        // The bridge may fall before the call returns.
    }
    m_context.clear();
    // The folder is removed only after the process has ended, since it may use its temporary files
    // until then.
    if (!m_process.waitForFinished(kQuitLimitMs)) {
        m_process.kill();
        m_process.waitForFinished();
    }
    QDir(tempFolder()).removeRecursively();
}

void PrivateOffice::launch(const QString& pipeName, Display display)
{
    // Clears what an earlier run left behind. mkpath() also creates m_folder if it is missing.
    QDir(tempFolder()).removeRecursively();
    QDir().mkpath(tempFolder());

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TMPDIR", tempFolder());
    // In the plain C locale it cannot open files with Chinese names.
    environment.remove("LC_ALL");
    // LC_ALL would override this, so it has to be removed first.
    environment.insert("LC_CTYPE", "C.UTF-8");
    QStringList arguments{"-env:UserInstallation=" + fromUno(fileUrl(m_folder + "/profile")),
                          acceptArgument(pipeName),
                          "--norestore",
                          "--nologo",
                          "--nodefault",
                          "--nolockcheck"};
    if (display == Display::Headless) {
        environment.remove("SAL_USE_VCLPLUGIN");
        arguments << "--headless";
    }
    m_process.setProcessEnvironment(environment);

    // The real program, not its start script: only a direct child can be bound to us.
    const QString script = QFileInfo(QStandardPaths::findExecutable("soffice")).canonicalFilePath();
    // The path is empty when "soffice" isn't found. Otherwise links are resolved, since the binary
    // lies beside the real script: /usr/bin/soffice may lead to
    // /usr/lib/libreoffice/program/soffice, which gives soffice.bin in that folder.
    if (script.isEmpty())
        throw RequestFailure{OfficeStatus::Unavailable};
    m_process.start(script + ".bin", arguments);
    if (!m_process.waitForStarted())
        throw RequestFailure{OfficeStatus::Unavailable};
}

QString PrivateOffice::tempFolder() const
{
    return m_folder + "/temp";
}

} // namespace platform
