// Usage: make_manual MARKDOWN PDF

#include <QFile>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QTextDocument>

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    QFile source(QGuiApplication::arguments().value(1));
    QFile target(QGuiApplication::arguments().value(2));
    // The source is opened first, so an unreadable one leaves an existing PDF as it was: opening
    // the target empties it.
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly))
        return EXIT_FAILURE;

    QTextDocument document;
    document.setDefaultFont(QFont("DejaVu Sans", 10));
    document.setMarkdown(QString::fromUtf8(source.readAll()));
    QPdfWriter pdf(&target);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    document.print(&pdf);
    // print() returns nothing, so a failed write of the last buffered bytes, on a full disk say,
    // shows up here.
    return target.flush() ? EXIT_SUCCESS : EXIT_FAILURE;
}
