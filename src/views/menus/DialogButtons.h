#pragma once

class QBoxLayout;
class QDialog;
class QPushButton;

/// Ends the row with "Cancel", which rejects the dialog, and "OK", which is returned unconnected.
QPushButton* addCancelAndOk(QBoxLayout& row, QDialog& dialog);
