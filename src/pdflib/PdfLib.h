#pragma once

#include <QSize>
#include <QString>

struct fz_context;
struct fz_document;

/// Draws the pages of one PDF file to PNG files, on white. Any one thread may use it.
class PdfLib
{
public:
    /// No picture is larger than this on either side, whatever it is asked for.
    static constexpr int kMaxSide = 4096;

    PdfLib();
    ~PdfLib();
    Q_DISABLE_COPY_MOVE(PdfLib)

    /// The page count, or -1 when the file is no PDF or asks for a password.
    int open(const QString& path);

    /// Draws a page (from 1) as large as fits into `bounds`, keeping its shape.
    bool drawPage(int pageNumber, const QSize& bounds, const QString& picturePath);

    /// The picture of a page (from 1) among those that start with `outputPrefix`.
    static QString picturePath(const QString& outputPrefix, int pageNumber)
    {
        return outputPrefix + QString::number(pageNumber) + ".png";
    }

private:
    // MuPDF's errors are long jumps, so these hold nothing that has a destructor.
    int open(const char* path);
    bool drawPage(int pageNumber, float width, float height, const char* picturePath);

    fz_context* m_context;
    fz_document* m_document = nullptr;
};
