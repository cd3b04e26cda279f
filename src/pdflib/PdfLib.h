#pragma once

#include <QString>

struct fz_context;
struct fz_document;

/// Draws the pages of one PDF file to PNG files, a pixel to a point, on white. Any one thread may
/// use it.
class PdfLib
{
public:
    /// A page that would be larger is scaled down to this many pixels.
    static constexpr int kMaxSide = 4096;

    PdfLib();
    ~PdfLib();
    Q_DISABLE_COPY_MOVE(PdfLib)

    /// Writes picturePath() for every page, and stops with false at the first that fails.
    /// `pageCount` is set once the document is open; one that asks for a password is not opened.
    bool renderPages(const QString& path, const QString& outputPrefix, int* pageCount);

    /// Pages count from 1.
    static QString picturePath(const QString& outputPrefix, int pageNumber);

private:
    // MuPDF's errors are long jumps, so these two hold nothing that has a destructor.
    bool open(const char* path, int* pageCount);
    bool drawPage(int pageNumber, const char* picturePath);

    fz_context* m_context;
    fz_document* m_document = nullptr;
};
