/*
 * Builds sections whose clicks send values, and marks the last choice in each with a frame.
 * makeRow() pairs a row widget with its SelectionFrame, Row::add() hooks a button to both the
 * frame and a handler, and the functions below fill such rows from lists of numbers, colours or
 * styles. addKinds() works on a grid instead, with one frame for all its rows.
 */
#include "shell/toolbar/ValuePanel.h"

#include "foundation/widgets/ColorChooser.h"
#include "shell/toolbar/MainToolbar.h"
#include "shell/toolbar/SelectionFrame.h"

#include <QBoxLayout>

namespace {
constexpr int kFrameGap = 3;

QString numbered(const QString& prefix, int number)
{
    return prefix + QString::number(number);
}
} // namespace

void ValuePanel::Row::add(ToolButton* button, const std::function<void()>& onClick) const
{
    widget->layout()->addWidget(button);
    frame->addButton(button);
    connect(button, &QToolButton::clicked, widget, onClick);
}

ValuePanel::ValuePanel(MainToolbar& toolbar, const char* name, const QSize& size)
    : ToolPanel(toolbar, Kind::Sheet, name, size)
{
}

ValuePanel::Row ValuePanel::makeRow()
{
    auto* widget = new QWidget;
    // Leaves 3 pixels above and below a tile, 32 + 6 = 38, because the frame is a child of the row
    // and would be cut off outside it.
    widget->setFixedHeight(ToolButton::kIconSize + 2 * kFrameGap);
    auto* layout = new QHBoxLayout(widget);
    layout->setContentsMargins(10, kFrameGap, 10, kFrameGap);
    layout->setSpacing(20);
    layout->setAlignment(Qt::AlignLeft);
    return {widget, new SelectionFrame(widget, kFrameGap)};
}

ValuePanel::Row ValuePanel::addRow(const char* header)
{
    addHeader(header);
    const Row row = makeRow();
    box()->addWidget(row.widget);
    return row;
}

void ValuePanel::addKinds(const char* header, std::initializer_list<ButtonRow> rows,
                          const std::function<void(ActionId)>& onKind)
{
    // Buttons in the grid become children of the panel, as the frame is, so their geometry is in
    // the same coordinates.
    auto* frame = new SelectionFrame(this, 0);
    addGrid(header, rows, [this, frame, onKind](ToolButton* button, const CommandButton& kind) {
        frame->addButton(button);
        connect(button, &QToolButton::clicked, this, [this, onKind, id = kind.id] {
            // The handler runs first, so the panel has adapted before others hear of the new kind.
            onKind(id);
            emit actionClicked(id);
        });
    });
}

void ValuePanel::fillWithColors(const Row& row, const QString& prefix,
                                std::pair<QRgb, QRgb> purples, const ColorHandler& onSwatch,
                                const ColorHandler& onDialog)
{
    // The numbers only make the object names, and the order is that on screen: number 2, white,
    // comes last.
    const std::pair<int, QRgb> swatches[] = {
        {1, qRgb(0, 0, 0)},   {3, qRgb(255, 0, 0)},     {4, qRgb(255, 255, 0)},
        {5, qRgb(0, 0, 255)}, {6, qRgb(0, 255, 0)},     {7, purples.first},
        {8, purples.second},  {9, qRgb(216, 255, 222)}, {2, qRgb(255, 255, 255)},
    };
    for (const auto& swatch : swatches) {
        const QColor color(swatch.second);
        row.add(ToolButton::swatch(numbered(prefix, swatch.first), color),
                [onSwatch, color] { onSwatch(color); });
    }

    ToolButton* more = ToolButton::moreTile(prefix + "10");
    // Added without Row::add(), so that opening the dialog doesn't move the frame.
    row.widget->layout()->addWidget(more);
    connect(more, &QToolButton::clicked, this, [this, row, onDialog] {
        if (const auto color = askColor(window())) {
            // The chosen colour belongs to no swatch, so none stays framed. When the dialog gives
            // no colour, the earlier frame stays.
            row.frame->hide();
            onDialog(*color);
        }
    });
}

void ValuePanel::addWidths(const QString& prefix, std::initializer_list<int> widths,
                           const NumberHandler& onWidth)
{
    const Row row = addRow(" 线宽");
    for (const int width : widths) {
        row.add(ToolButton::number(numbered(prefix, width), QString::number(width)),
                [onWidth, width] { onWidth(width); });
    }
}

void ValuePanel::addLineStyles(const QString& prefix, std::initializer_list<ActionId> styles)
{
    const Row row = addRow(" 线型");
    int number = 0;
    for (const ActionId style : styles) {
        // Counts from 1 for both names, so the first style shows line_stype1.png and the list must
        // follow the order of the pictures.
        ++number;
        row.add(ToolButton::tile(numbered(prefix, number), numbered("line_stype", number) + ".png"),
                [this, style] { emit actionClicked(style); });
    }
}

void ValuePanel::addTransparencies(const QString& prefix, const NumberHandler& onPercent)
{
    const Row row = addRow(" 透明度");
    // One number names the button, labels it and is sent: 30 makes the text "30%" and calls
    // onPercent(30).
    for (const int percent : {10, 20, 30, 50, 60, 70, 90, 100}) {
        row.add(ToolButton::number(numbered(prefix, percent), QString::number(percent) + '%'),
                [onPercent, percent] { onPercent(percent); });
    }
}
