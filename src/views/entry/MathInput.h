#pragma once

#include "foundation/widgets/BaseDialog.h"

class QLabel;
class QLayout;
class QLineEdit;

/// The formula panel: TeX is typed, or tapped together from keys, under a live preview. Closing it
/// clears it.
class MathInput : public BaseDialog
{
    Q_OBJECT

public:
    explicit MathInput(QWidget* parent);

    /// Shows the panel and gives it the keyboard.
    void present();

signals:
    void inserted(const QString& mathMl);

private:
    QLayout* buildKeys();
    QLayout* buildEditKeys();
    void type(const QString& tex);
    void preview();
    void insert();

    QLabel* m_preview;
    QLineEdit* m_tex;
};
