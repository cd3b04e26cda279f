/*
 * Gives the bars and pop-up panels their plate, box layout and buttons. The panel's kind picks a
 * look that sets background, direction, margins, spacing and font size. Callers then append
 * buttons, separators and sections, and the order of those calls is the order on the plate.
 * Buttons connected through sendOnClick() hand their id to MainToolbar::sendCommand().
 */
#include "shell/toolbar/ToolPanel.h"

#include "shell/toolbar/MainToolbar.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <qdrawutil.h>

namespace {
struct Look
{
    const char* picture;
    QBoxLayout::Direction direction;
    QMargins margins;
    int spacing;
    int pointSize;
};

Look lookOf(ToolPanel::Kind kind)
{
    if (kind == ToolPanel::Kind::Bar)
        return {"tb_bk2.png", QBoxLayout::LeftToRight, {12, 7, 12, 6}, 2, 9};
    if (kind == ToolPanel::Kind::List)
        return {"tb_bk3.png", QBoxLayout::TopToBottom, {20, 20, 20, 20}, 2, 9};
    return {"tb_bk1.png", QBoxLayout::TopToBottom, {30, 20, 30, 35}, 10, 8};
}
} // namespace

ToolPanel::ToolPanel(MainToolbar& toolbar, Kind kind, const char* name, const QSize& size)
    : QWidget(&toolbar), m_toolbar(toolbar), m_kind(kind), m_size(size)
{
    const Look look = lookOf(kind);
    setObjectName(name);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // As a style sheet, since under a skin a widget's font doesn't pass to its children.
    setStyleSheet(QString("* { font-size: %1pt; color: rgb(38, 56, 68); }").arg(look.pointSize));

    m_box = new QBoxLayout(look.direction, this);
    m_box->setContentsMargins(look.margins);
    m_box->setSpacing(look.spacing);
}

QSize ToolPanel::sizeHint() const
{
    // Takes the larger value for each side: a wish for 761 x 641 and a layout that needs 800 x 600
    // give 800 x 641.
    return m_size.expandedTo(m_box->sizeHint());
}

void ToolPanel::paintEvent(QPaintEvent*)
{
    // The picture's corners keep their shape, however far the rest is stretched.
    constexpr QMargins kCorners(16, 16, 16, 16);
    QPainter painter(this);
    qDrawBorderPixmap(&painter, rect(), kCorners, ToolButton::picturePath(lookOf(m_kind).picture));
}

ToolButton* ToolPanel::addButton(const CommandButton& entry)
{
    auto* button = new ToolButton(entry, m_kind == Kind::List ? Qt::ToolButtonTextBesideIcon
                                                              : Qt::ToolButtonTextUnderIcon);
    m_box->addWidget(button, 1);
    return button;
}

void ToolPanel::addCommand(const CommandButton& entry)
{
    sendOnClick(addButton(entry), entry.id);
}

void ToolPanel::addSeparator()
{
    auto* line = new QLabel;
    line->setFixedHeight(1);
    line->setStyleSheet("background: rgb(220, 220, 220);");
    m_box->addWidget(line);
}

void ToolPanel::addHeader(const char* caption)
{
    auto* mark = new QLabel;
    mark->setPixmap(ToolButton::picturePath("92.png"));
    mark->setScaledContents(true);
    mark->setFixedSize(4, 16);
    auto* title = new QLabel(ToolButton::caption(caption));
    title->setStyleSheet("font-size: 10pt; font-weight: bold;");
    title->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 10, 0, 0);
    row->setSpacing(4);
    row->addWidget(mark);
    row->addWidget(title);
    // Puts spare height between the sections. The first header finds the box empty and stays at
    // the top.
    if (!m_box->isEmpty())
        m_box->addStretch();
    m_box->addLayout(row);
}

QGridLayout* ToolPanel::addGrid(const char* header)
{
    addHeader(header);
    auto* grid = new QGridLayout;
    grid->setSpacing(6);
    // The grid joins the box before it gets buttons, so addWidget() can give each button the panel
    // as its parent at once.
    m_box->addLayout(grid);
    return grid;
}

QGridLayout* ToolPanel::addGrid(const char* header, std::initializer_list<ButtonRow> rows,
                                const ButtonHandler& onButton)
{
    QGridLayout* grid = addGrid(header);
    int row = 0;
    for (const ButtonRow& entries : rows) {
        int column = 0;
        for (const CommandButton& entry : entries) {
            auto* button = new ToolButton(entry, Qt::ToolButtonTextUnderIcon);
            button->setMinimumHeight(64);
            grid->addWidget(button, row, column);
            // Set again in every row, so a longer row adds its own columns: after rows of nine and
            // three, columns 0 to 8 have stretch 1.
            grid->setColumnStretch(column, 1);
            // Called last, when the button is already in the grid, so a handler may also hide it.
            onButton(button, entry);
            ++column;
        }
        ++row;
    }
    return grid;
}

void ToolPanel::sendOnClick(ToolButton* button, ActionId id)
{
    // The id is copied, since the row it came from may be gone by the time of a click.
    connect(button, &QToolButton::clicked, this, [this, id] { m_toolbar.sendCommand(id); });
}
