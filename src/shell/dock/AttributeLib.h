#pragma once

#include "views/lesson/BackgroundChooser.h"

#include <QWidget>

class Lesson;
class PageBackground;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;

/// Shows and changes the current page's background and grid. It acts only on what the teacher does,
/// so reading a page never writes to it.
class AttributeLib : public QWidget
{
    Q_OBJECT

public:
    explicit AttributeLib(Lesson& lesson, QWidget* parent = nullptr);

    void retranslate();

protected:
    void showEvent(QShowEvent* event) override;

private:
    PageBackground& background() const;
    void layOut();
    void connectControls();
    void updateFromPage();

    void setPageColor();
    void setPageImage();
    void setGridColor();
    void gridAlphaChange(int index);
    void changeGridColor(QColor color, int alpha);
    void changeGridStyle(Qt::PenStyle style);

    Lesson& m_lesson;
    BackgroundChooser m_backgrounds;
    QGroupBox* m_backgroundGroup;
    QPushButton* m_colorButton;
    QPushButton* m_imageButton;
    QGroupBox* m_gridGroup;
    QLabel* m_widthLabel;
    QSlider* m_widthSlider;
    QLabel* m_heightLabel;
    QSlider* m_heightSlider;
    QPushButton* m_gridColorButton;
    QComboBox* m_alphaCombo;
    QRadioButton* m_solidRadio;
    QRadioButton* m_dotRadio;
};
