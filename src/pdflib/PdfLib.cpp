/*
 * Opens one PDF at a time with MuPDF and draws its pages to PNG files. The public methods turn
 * Qt's strings and sizes into plain values, and the private ones of the same name make the MuPDF
 * calls that can throw. A document stays open between calls, until the next open() or the
 * destructor drops it.
 */
#include "pdflib/PdfLib.h"

#include <QFile>

#include <mupdf/fitz.h>
#include <mupdf/pdf.h>

#include <algorithm>
#include <utility>

namespace {
constexpr size_t kStoreLimit = 256 * 1024 * 1024;
constexpr int kAntiAliasBits = 8;

fz_matrix fittingScale(const fz_rect& bounds, float width, float height)
{
    // Sides below 1 count as 1, which keeps the division from zero. A page of 600 by 800 in 1200
    // by 1200 gets the smaller of 2 and 1.5, and becomes 900 by 1200.
    const float pageWidth = std::max(bounds.x1 - bounds.x0, 1.0F);
    const float pageHeight = std::max(bounds.y1 - bounds.y0, 1.0F);
    const float zoom = std::min(width / pageWidth, height / pageHeight);
    return fz_scale(zoom, zoom);
}
} // namespace

PdfLib::PdfLib() : m_context(fz_new_context(nullptr, nullptr, kStoreLimit)) {}

PdfLib::~PdfLib()
{
    // The document was made with the context, so it has to go first.
    fz_drop_document(m_context, m_document);
    fz_drop_context(m_context);
}

int PdfLib::open(const QString& path)
{
    return m_context ? open(QFile::encodeName(path).constData()) : -1;
}

bool PdfLib::drawPage(int pageNumber, const QSize& bounds, const QString& picturePath)
{
    // Bounds of 5000 by 0 become 4096 by 1.
    const QSize size = bounds.boundedTo({kMaxSide, kMaxSide}).expandedTo({1, 1});
    return m_document
           && drawPage(pageNumber, float(size.width()), float(size.height()),
                       QFile::encodeName(picturePath).constData());
}

int PdfLib::open(const char* path)
{
    fz_set_aa_level(m_context, kAntiAliasBits);
    // The member is cleared along with the drop, so a failed open leaves no pointer to the old
    // document.
    fz_drop_document(m_context, std::exchange(m_document, nullptr));
    int pageCount = -1;
    fz_try (m_context) {
        m_document = &pdf_open_document(m_context, path)->super;
        // The throw jumps to the catch block below, which closes the document again.
        if (fz_needs_password(m_context, m_document))
            fz_throw(m_context, FZ_ERROR_GENERIC, "'%s' asks for a password", path);
        pageCount = fz_count_pages(m_context, m_document);
    }
    fz_catch (m_context) {
        fz_drop_document(m_context, std::exchange(m_document, nullptr));
        return -1;
    }
    return pageCount;
}

bool PdfLib::drawPage(int pageNumber, float width, float height, const char* picturePath)
{
    // These are set inside the try block and read after a possible long jump; without volatile
    // their values could be lost. Null is fine to drop if the jump came early.
    fz_display_list* volatile list = nullptr;
    fz_pixmap* volatile picture = nullptr;
    fz_try (m_context) {
        // MuPDF counts pages from 0.
        list = fz_new_display_list_from_page_number(m_context, m_document, pageNumber - 1);
        const fz_matrix scale = fittingScale(fz_bound_display_list(m_context, list), width, height);
        picture = fz_new_pixmap_from_display_list(m_context, list, scale, fz_device_rgb(m_context),
                                                  /*alpha*/ 0);
        fz_save_pixmap_as_png(m_context, picture, picturePath);
    }
    fz_always (m_context) {
        fz_drop_pixmap(m_context, picture);
        fz_drop_display_list(m_context, list);
        fz_flush_warnings(m_context);
    }
    fz_catch (m_context) {
        // Takes away a picture that was only partly written.
        QFile::remove(QFile::decodeName(picturePath));
        return false;
    }
    return true;
}
