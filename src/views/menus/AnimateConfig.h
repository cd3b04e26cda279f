#pragma once

#include "foundation/widgets/BaseDialog.h"

class QComboBox;
class QLineEdit;
enum class AnimateType;

/// Asks for the name and the kind of a new animation.
class AnimateConfig : public BaseDialog
{
    Q_OBJECT

public:
    explicit AnimateConfig(QWidget* parent);

    QString animateName() const;
    /// None when the dialog was closed with no kind chosen.
    AnimateType animateType() const;

private:
    void clickedOK();

    QLineEdit* m_name;
    QComboBox* m_kind;
};
