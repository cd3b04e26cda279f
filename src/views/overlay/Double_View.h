#pragma once

#include <QDialog>

/// The split screen: two boards side by side that share nothing.
class Double_View : public QDialog
{
    Q_OBJECT

public:
    Double_View();
};
