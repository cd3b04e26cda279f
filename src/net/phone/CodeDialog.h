#pragma once

#include "foundation/widgets/BaseDialog.h"

/// A picture to point a phone at, with a line of text below it.
class CodeDialog : public BaseDialog
{
    Q_OBJECT

protected:
    CodeDialog(const QPixmap& picture, const QString& chineseText, const QString& englishText,
               QWidget* parent);
};
