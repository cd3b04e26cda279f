/*
 * Runs the drawing program as a child and gathers one entry for each page from the lines it
 * prints. Run starts it at m_nextPage and waits in its own event loop, while output, the page
 * timer, the program's end and cancelling arrive as signals. A page leaves the queue when it is
 * reported drawn or failed, or when the program ends before reporting it; in the last case the
 * program is started again at the page after. Every way out passes through finish(), which keeps
 * the first outcome and ends the loop.
 */
#include "pdflib/PdfRendering.h"

#include "pdflib/PdfLib.h"
#include "pdflib/RendererProtocol.h"
#include "platform/BoundProcess.h"
#include "platform/Cancellation.h"
#include "platform/Launcher.h"

#include <QEventLoop>
#include <QTimer>

#include <sys/resource.h>

namespace {

using Outcome = PdfPictures::Outcome;

// Limits the child's address space. The limit is set in the child before the program replaces it,
// so it holds for the program and leaves this process alone.
class RendererProcess : public platform::BoundProcess
{
protected:
    void setupChildProcess() override
    {
        BoundProcess::setupChildProcess();
        const rlimit limit{PdfRendering::kMemoryLimit, PdfRendering::kMemoryLimit};
        ::setrlimit(RLIMIT_AS, &limit);
    }
};

/// One rendering: the program is started again after the page that it could not get past.
class Run
{
public:
    Run(const QString& path, const QString& outputPrefix, const QSize& bounds,
        const PdfRendering::Progress& progress, std::chrono::milliseconds pageTimeLimit)
        : m_path(path), m_prefix(outputPrefix), m_bounds(bounds), m_progress(progress),
          m_program(platform::findProgram(QStringLiteral("tabulo-pdf")))
    {
        m_pageTimer.setSingleShot(true);
        m_pageTimer.setInterval(pageTimeLimit);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, [this] { readLines(); });
        // Queued, so that programEnded() runs from the event loop and not inside the process's own
        // signal; it may start the same process again.
        QObject::connect(
            &m_process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), &m_loop,
            [this] { programEnded(); }, Qt::QueuedConnection);
        QObject::connect(&m_process, &QProcess::errorOccurred, &m_loop,
                         [this](QProcess::ProcessError error) {
                             // Other errors need nothing here: after a crash the finished signal
                             // follows.
                             if (error == QProcess::FailedToStart)
                                 finish(Outcome::Unavailable);
                         });
        // Killing is enough, as the program's end then counts the page as failed.
        QObject::connect(&m_pageTimer, &QTimer::timeout, [this] { m_process.kill(); });
    }

    ~Run()
    {
        // Comes first, so that stopping the program calls no handler of an object that is being
        // destroyed.
        m_process.disconnect();
        stopProgram();
    }

    PdfPictures exec(platform::Cancellation* cancellation)
    {
        if (m_program.isEmpty() || (cancellation && cancellation->isCancelled()))
            return {m_program.isEmpty() ? Outcome::Unavailable : Outcome::Cancelled, {}, {}};
        if (cancellation) {
            // The loop is the receiver, so the connection ends with this run even if the
            // cancellation lives on.
            QObject::connect(cancellation, &platform::Cancellation::cancelled, &m_loop,
                             [this] { finish(Outcome::Cancelled); });
        }
        startProgram();
        if (!m_done) // a program that fails to start may say so at once
            m_loop.exec();
        return m_result;
    }

private:
    void startProgram()
    {
        m_process.start(m_program,
                        {m_path, m_prefix, QString::number(m_bounds.width()),
                         QString::number(m_bounds.height()), QString::number(m_nextPage)});
        // This first stretch covers starting up and opening the file; nextPage() starts the timer
        // afresh once the page count arrives.
        m_pageTimer.start();
    }

    void stopProgram()
    {
        m_pageTimer.stop();
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    void readLines()
    {
        // Takes whole lines only; the rest of one waits for the next signal. A missing number
        // reads as 0, and a page line counts only if it names the page that is due, so no page is
        // entered twice.
        while (!m_done && m_process.canReadLine()) {
            const QList<QByteArray> words = m_process.readLine().simplified().split(' ');
            const int number = words.value(1).toInt();
            if (words.value(0) == pdf::kPagesWord)
                countPages(number);
            else if (number == m_nextPage && words.value(0) == pdf::kDrawnWord)
                pageDone(PdfLib::picturePath(m_prefix, number));
            else if (number == m_nextPage && words.value(0) == pdf::kFailedWord)
                pageDone({});
        }
    }

    void countPages(int count)
    {
        if (count < 0)
            return finish(Outcome::Unreadable);
        // A restarted program prints the count again, but the first one is kept. The call below
        // then reports the current page to the progress function once more. A count of 0 ends the
        // run at once with no pictures.
        if (m_pageCount < 0)
            m_pageCount = count;
        nextPage();
    }

    void pageDone(const QString& picture)
    {
        // Keeps the list in step with the page numbers by adding an empty entry for a failure. If
        // the program dies on page 2 of 3, the pictures are the first, an empty one and the third,
        // and failedPages holds 2.
        m_result.pictures << picture;
        if (picture.isEmpty())
            m_result.failedPages << m_nextPage;
        ++m_nextPage;
        nextPage();
    }

    void nextPage()
    {
        if (m_nextPage > m_pageCount)
            return finish(Outcome::Done);
        m_pageTimer.start();
        if (m_progress)
            m_progress(m_nextPage, m_pageCount);
    }

    /// It crashed, ran out of time or of memory on the next page, or has drawn them all.
    void programEnded()
    {
        // The end may be the one that finish() brought about, as its signal was queued.
        if (m_done)
            return;
        // Pages reported just before the end have to be counted first, or a page that was drawn
        // would be taken for the failed one.
        readLines();
        if (m_done)
            return;
        // It ended before it could even tell the page count, so there is no single page to blame.
        if (m_pageCount < 0)
            return finish(Outcome::Unreadable);
        // Each restart gives up one page, so a program that keeps crashing still comes to an end.
        pageDone({});
        if (!m_done)
            startProgram();
    }

    void finish(Outcome outcome)
    {
        // Set before the program is stopped, because waiting for it can deliver more output, which
        // readLines() then leaves alone.
        if (std::exchange(m_done, true))
            return;
        m_result.outcome = outcome;
        stopProgram();
        m_loop.quit();
    }

    const QString m_path;
    const QString m_prefix;
    const QSize m_bounds;
    const PdfRendering::Progress m_progress;
    const QString m_program;
    RendererProcess m_process;
    QTimer m_pageTimer;
    QEventLoop m_loop;
    PdfPictures m_result;
    int m_pageCount = -1;
    int m_nextPage = 1;
    bool m_done = false;
};

} // namespace

PdfPictures PdfRendering::render(const QString& path, const QString& outputPrefix,
                                 const QSize& bounds, platform::Cancellation* cancellation,
                                 const Progress& progress, std::chrono::milliseconds pageTimeLimit)
{
    return Run(path, outputPrefix, bounds, progress, pageTimeLimit).exec(cancellation);
}
