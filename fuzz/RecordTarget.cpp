// Object records: the clipboard's, pasted onto a page, and a single object or page as the
// classroom carries it. The first byte chooses which; the page is drawn once afterwards.

#include "FuzzTarget.h"

#include "elements/ObjectFactory.h"
#include "foundation/records/RecordReader.h"
#include "pages/PageEditor.h"
#include "pages/PageRecord.h"
#include "pages/PageScene.h"
#include "pages/clipboard/PageClipboard.h"
#include "pages/clipboard/PasteReader.h"

#include <QImage>
#include <QMimeData>
#include <QPainter>

namespace {
// Picked by the first byte modulo Count, so each byte value names a carrier: 2 is ClassroomPage
// and 3 is Clipboard again. Count has to stay last, and a new order would change what saved inputs
// mean.
enum class Carrier { Clipboard, ClassroomObject, ClassroomPage, Count };

constexpr QSize kThumbnail(64, 48);
constexpr QPointF kDropPoint(100, 100);

// The picture is thrown away; drawing it is a way to run the objects' painting code on what was
// read.
void draw(PageScene& page)
{
    QImage picture(kThumbnail, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&picture);
    page.render(&painter);
}
} // namespace

bool fuzzOne(const QByteArray& input)
{
    // Without a first byte there is no carrier to choose.
    if (input.isEmpty())
        return false;
    const auto carrier = Carrier(quint8(input[0]) % int(Carrier::Count));
    const QByteArray record = input.mid(1);

    if (carrier == Carrier::Clipboard) {
        PageScene page;
        QMimeData data;
        data.setData(PageClipboard::kMimeType, record);
        PasteReader(page, page.editor(), page.input()).pasteMimeData(data, kDropPoint);
        draw(page);
        // Judged by the page, as the paste's own outcome isn't asked for: one object on it is
        // enough.
        return !page.objects().isEmpty();
    }

    RecordReader in(record);
    if (carrier == Carrier::ClassroomObject) {
        std::unique_ptr<BaseObject> object = readObject(in);
        if (!object)
            return false;
        PageScene page;
        page.editor().pushAddObject(std::move(object));
        draw(page);
        // An object that was returned is drawn even if the reader failed on the way; the reader's
        // state then settles the answer.
        return in.ok();
    }

    std::unique_ptr<PageScene> page = readPage(in);
    if (!page)
        return false;
    draw(*page);
    return in.ok();
}
