#include "net/phone/CodeDialog.h"

#include "foundation/UiText.h"

#include <QLabel>
#include <QVBoxLayout>

CodeDialog::CodeDialog(const QPixmap& picture, const QString& chineseText,
                       const QString& englishText, QWidget* parent)
    : BaseDialog(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    auto* code = new QLabel;
    code->setPixmap(picture);
    auto* text = new QLabel(currentLanguage() == "简体中文" ? chineseText : englishText);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 70, 40, 40);
    layout->setSpacing(15);
    layout->addWidget(code, 0, Qt::AlignCenter);
    layout->addWidget(text, 0, Qt::AlignCenter);
    resize(sizeHint().expandedTo({360, 252}));
}
