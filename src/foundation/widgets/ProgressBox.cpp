/*
 * Reports page progress in a frameless window that shows itself as soon as it is built. The Cancel
 * button and an attempt to close the window both end in the same cancellation object, which the
 * accessor hands to the caller.
 */
#include "foundation/widgets/ProgressBox.h"

#include "foundation/UiText.h"
#include "platform/Stacking.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {
/// Below the wait picture, which is centred on the screen.
constexpr int kBelowCentre = 90;
constexpr int kCancelTextId = 533;
} // namespace

ProgressBox::ProgressBox()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_text(new QLabel(this))
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowModality(Qt::ApplicationModal);
    setAutoFillBackground(true);

    auto* cancel = new QPushButton(uiText(kCancelTextId, "Cancel"), this);
    cancel->setObjectName("cancelButton");
    connect(cancel, &QPushButton::clicked, &m_cancellation, &platform::Cancellation::cancel);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 10, 10, 10);
    layout->setSpacing(16);
    layout->addWidget(m_text, 1);
    layout->addWidget(cancel);
    // Empties the label but already reserves its minimum width, which the size hint below then
    // counts.
    setPage(0, 0);

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // At least 300 wide; the 0 leaves the height to the hint.
    resize(sizeHint().expandedTo({300, 0}));
    move(screen.center().x() - width() / 2, screen.center().y() + kBelowCentre);
    platform::keepInFront(*this);
    show();
}

void ProgressBox::setPage(int page, int count)
{
    // Room for the widest text, so that the box keeps its size.
    m_text->setMinimumWidth(m_text->fontMetrics().horizontalAdvance("Page 0000 of 0000"));
    m_text->setText(count > 0 ? QString("Page %1 of %2").arg(page).arg(count) : QString());
}

// The event is ignored, so the box stays until its owner hides or destroys it.
void ProgressBox::closeEvent(QCloseEvent* event)
{
    event->ignore();
    m_cancellation.cancel();
}
