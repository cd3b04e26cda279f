/*
 * Copies the selected objects to the system clipboard as a count followed by one record each, and
 * pastes what the clipboard holds through PasteReader. Cutting and cloning build on copying and go
 * no further when it fails. readObjects() is the counterpart of copySelected() and must read in
 * the order in which that writes.
 */
#include "pages/clipboard/PageClipboard.h"

#include "elements/ObjectFactory.h"
#include "foundation/records/RecordReader.h"
#include "foundation/records/RecordWriter.h"
#include "foundation/widgets/MessageBoxes.h"
#include "pages/PageScene.h"
#include "pages/SelectionEditor.h"
#include "pages/clipboard/PasteReader.h"
#include "pages/history/PageHistory.h"
#include "pages/input/PageInput.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

bool PageClipboard::copySelected()
{
    const ObjectList objects = m_history.prepareEdit(m_page.selectedObjects());
    QByteArray bytes;
    RecordWriter out(&bytes);
    out << objects.size();
    for (const BaseObject* object : objects)
        writeObject(out, *object);
    // Checked before the clipboard is touched, so a failed copy leaves its old content in place.
    if (!out.ok()) {
        showNotice(out.reason());
        return false;
    }
    auto data = std::make_unique<QMimeData>();
    data->setData(kMimeType, bytes);
    // The clipboard takes ownership of the data.
    QGuiApplication::clipboard()->setMimeData(data.release());
    return true;
}

void PageClipboard::cutSelected()
{
    if (copySelected())
        SelectionEditor(m_page, m_editor, m_history, m_input).deleteSelected();
}

void PageClipboard::paste()
{
    if (const QMimeData* data = QGuiApplication::clipboard()->mimeData())
        PasteReader(m_page, m_editor, m_input).pasteMimeData(*data, m_input.pressPoint());
}

void PageClipboard::cloneSelected()
{
    if (copySelected())
        paste();
}

std::vector<std::unique_ptr<BaseObject>> PageClipboard::readObjects(const QByteArray& data)
{
    std::vector<std::unique_ptr<BaseObject>> objects;
    RecordReader in(data);
    // Records read before a failure are kept. An object that comes back null is skipped, but still
    // counts as one of those announced.
    for (int left = in.readCount(); left > 0 && in.ok(); --left) {
        if (auto object = readObject(in)) {
            // The original may still be on the page, and the same data can be pasted twice, while
            // commands find their objects by id.
            object->renewId();
            objects.push_back(std::move(object));
        }
    }
    return objects;
}
