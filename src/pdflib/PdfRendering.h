#pragma once

#include <QSize>
#include <QStringList>

#include <chrono>
#include <functional>

namespace platform {
class Cancellation;
}

/// The pictures of a PDF file's pages.
struct PdfPictures
{
    enum class Outcome { Done, Unreadable, Cancelled, Unavailable };

    Outcome outcome = Outcome::Unavailable;
    /// One a page, in order; empty for a page that could not be drawn.
    QStringList pictures;
    /// Those pages, from 1.
    QList<int> failedPages;
};

/// Draws the pages of a PDF file in the program "tabulo-pdf", so that a page that is slow or
/// hostile to draw costs that page alone: each has a time limit, the program a memory limit, and
/// the program goes on with the next page after it was stopped. An event loop runs meanwhile.
class PdfRendering
{
public:
    static constexpr std::chrono::milliseconds kPageTimeLimit{std::chrono::seconds(30)};
    static constexpr long long kMemoryLimit = 1536LL * 1024 * 1024;

    /// Gets the page that is being drawn (from 1) and the page count, before each page.
    using Progress = std::function<void(int page, int count)>;

    /// Every page as large as fits into `bounds`, into files that start with `outputPrefix`.
    static PdfPictures render(const QString& path, const QString& outputPrefix, const QSize& bounds,
                              platform::Cancellation* cancellation, const Progress& progress = {},
                              std::chrono::milliseconds pageTimeLimit = kPageTimeLimit);
};
