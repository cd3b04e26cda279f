/*
 * Builds the panel for the page's background and grid, and carries values both ways between its
 * controls and the page. updateFromPage copies the page into the controls when the panel appears,
 * the lesson switches pages or a colour is dealt with. The other way, each control writes through
 * background(), which looks up the current page anew every time. The controls are connected by
 * signals that only a user's action emits, so filling them in doesn't write back to the page.
 */
#include "shell/dock/AttributeLib.h"

#include "foundation/Desktop.h"
#include "foundation/Icons.h"
#include "foundation/UiText.h"
#include "foundation/widgets/ColorChooser.h"
#include "pages/PageScene.h"
#include "views/lesson/Lesson.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

namespace {
// Lower end of both sliders. A page with a smaller spacing shows as 10 here, but keeps its own
// value until a slider is released.
constexpr int kSmallestSpacing = 10;
constexpr int kSwatchSide = 32;

// Ticks lie one page step apart, so a click beside the handle moves it by one tick's distance.
QSlider* newSpacingSlider(int maximum, int singleStep, int pageStep)
{
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setTickPosition(QSlider::TicksAbove);
    slider->setTickInterval(pageStep);
    slider->setRange(kSmallestSpacing, maximum);
    slider->setSingleStep(singleStep);
    slider->setPageStep(pageStep);
    return slider;
}
} // namespace

// The widgets start without a parent and get one in layOut. The height slider's page step is 100
// scaled by the screen's proportions, so both sliders have about the same number of ticks: on a
// screen of 1920 by 1080 it is 1080 * 100 / 1920 = 56.
AttributeLib::AttributeLib(Lesson& lesson, QWidget* parent)
    : QWidget(parent), m_lesson(lesson), m_backgroundGroup(new QGroupBox),
      m_colorButton(new QPushButton), m_imageButton(new QPushButton), m_gridGroup(new QGroupBox),
      m_widthLabel(new QLabel), m_widthSlider(newSpacingSlider(desktopWidth(), 1, 100)),
      m_heightLabel(new QLabel),
      m_heightSlider(newSpacingSlider(desktopHeight(), 10, desktopHeight() * 100 / desktopWidth())),
      m_gridColorButton(new QPushButton), m_alphaCombo(new QComboBox),
      m_solidRadio(new QRadioButton), m_dotRadio(new QRadioButton)
{
    m_imageButton->setIcon(QIcon(":/UI/editIcon/bkimage.png"));
    m_gridGroup->setCheckable(true);
    for (int percent = 100; percent > 0; percent -= 10)
        m_alphaCombo->addItem(QString("%1 %").arg(percent), percent * 255 / 100);

    layOut();
    connectControls();
    retranslate();
}

// Holds every caption of the panel, so that it serves both the constructor and a later change of
// language.
void AttributeLib::retranslate()
{
    m_backgroundGroup->setTitle(uiText(551, "Page Background"));
    m_colorButton->setText(uiText(552, "Color"));
    m_imageButton->setText(uiText(553, "Image"));
    m_gridGroup->setTitle(uiText(554, "Page Grid"));
    m_widthLabel->setText(uiText(555, "Width"));
    m_heightLabel->setText(uiText(556, "Height"));
    m_gridColorButton->setText(uiText(557, "Grid Color"));
    m_solidRadio->setText(uiText(558, "Solid Line"));
    m_dotRadio->setText(uiText(559, "Dot Line"));
}

void AttributeLib::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    updateFromPage();
}

// The lesson must have a current page whenever this is called. Don't keep the reference: after a
// page switch it would still mean the earlier page.
PageBackground& AttributeLib::background() const
{
    return m_lesson.currentPage()->background();
}

void AttributeLib::layOut()
{
    auto* buttons = new QVBoxLayout(m_backgroundGroup);
    buttons->addWidget(m_colorButton);
    buttons->addWidget(m_imageButton);

    // Columns, so that both sliders start where the longer label ends, in every language.
    auto* rows = new QGridLayout(m_gridGroup);
    const std::pair<QWidget*, QWidget*> gridRows[] = {{m_widthLabel, m_widthSlider},
                                                      {m_heightLabel, m_heightSlider},
                                                      {m_gridColorButton, m_alphaCombo},
                                                      {m_solidRadio, m_dotRadio}};
    for (int row = 0; row < int(std::size(gridRows)); ++row) {
        rows->addWidget(gridRows[row].first, row, 0);
        rows->addWidget(gridRows[row].second, row, 1);
    }
    rows->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(20);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->addWidget(m_backgroundGroup);
    layout->addWidget(m_gridGroup);
    layout->addStretch();
}

void AttributeLib::connectControls()
{
    connect(&m_lesson, &Lesson::pageSwitched, this, &AttributeLib::updateFromPage);
    connect(m_colorButton, &QPushButton::clicked, this, &AttributeLib::setPageColor);
    connect(m_imageButton, &QPushButton::clicked, this, &AttributeLib::setPageImage);
    // Uses clicked, not toggled: setChecked in updateFromPage emits toggled too, and would write
    // to the page that is just being read.
    connect(m_gridGroup, &QGroupBox::clicked, this,
            [this](bool visible) { background().setGridVisible(visible); });
    // Written on release, so a drag changes the page once and not at every step on the way.
    connect(m_widthSlider, &QSlider::sliderReleased, this,
            [this] { background().setGridWidth(m_widthSlider->value()); });
    connect(m_heightSlider, &QSlider::sliderReleased, this,
            [this] { background().setGridHeight(m_heightSlider->value()); });
    connect(m_gridColorButton, &QPushButton::clicked, this, &AttributeLib::setGridColor);
    connect(m_alphaCombo, qOverload<int>(&QComboBox::activated), this,
            &AttributeLib::gridAlphaChange);
    connect(m_solidRadio, &QRadioButton::clicked, this, [this] { changeGridStyle(Qt::SolidLine); });
    connect(m_dotRadio, &QRadioButton::clicked, this, [this] { changeGridStyle(Qt::DotLine); });
}

// A hidden panel skips the work, and showEvent catches up later. Qt marks the widget visible
// before it sends that event, so the check lets the call through.
void AttributeLib::updateFromPage()
{
    if (!isVisible())
        return;
    const PageBackground& page = background();
    const QPen pen = page.gridPen();
    m_colorButton->setIcon(colorIcon(page.backgroundColor(), kSwatchSide, kSwatchSide));
    m_gridColorButton->setIcon(colorIcon(pen.color(), kSwatchSide, kSwatchSide));
    // A style that the panel doesn't offer, from a lesson made elsewhere, marks neither.
    if (pen.style() == Qt::SolidLine || pen.style() == Qt::DotLine)
        (pen.style() == Qt::DotLine ? m_dotRadio : m_solidRadio)->setChecked(true);
    m_gridGroup->setChecked(page.isGridVisible());
    m_widthSlider->setValue(int(page.gridWidth()));
    m_heightSlider->setValue(int(page.gridHeight()));
    // Matches the exact alpha stored with an entry: 50 % is 50 * 255 / 100 = 127. An alpha between
    // the entries, such as 200, finds none and leaves the selection as it was.
    if (const int index = m_alphaCombo->findData(pen.color().alpha()); index >= 0)
        m_alphaCombo->setCurrentIndex(index);
}

void AttributeLib::setPageColor()
{
    if (const auto color = askColor(this))
        background().setBackgroundColor(*color);
    updateFromPage();
}

void AttributeLib::setPageImage()
{
    const StoredPicture picture = m_backgrounds.ask(this);
    if (!picture.isNull())
        background().setBackgroundImage(picture);
}

// The chosen colour takes over the grid's present alpha, so picking a colour doesn't alter the
// transparency set in the combo box.
void AttributeLib::setGridColor()
{
    if (const auto color = askColor(this))
        changeGridColor(*color, background().gridPen().color().alpha());
}

void AttributeLib::gridAlphaChange(int index)
{
    changeGridColor(background().gridPen().color(), m_alphaCombo->itemData(index).toInt());
}

// Changes a copy of the pen and sets it back, which keeps the line's style and width. The refresh
// then brings the button's colour sample up to date.
void AttributeLib::changeGridColor(QColor color, int alpha)
{
    color.setAlpha(alpha);
    QPen pen = background().gridPen();
    pen.setColor(color);
    background().setGridPen(pen);
    updateFromPage();
}

// Needs no refresh, as the clicked radio button already shows the new style.
void AttributeLib::changeGridStyle(Qt::PenStyle style)
{
    QPen pen = background().gridPen();
    pen.setStyle(style);
    background().setGridPen(pen);
}
