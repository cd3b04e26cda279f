#pragma once

#include <Qt>

/// Shows the wait picture above the board. It is on the screen when this returns, so long work may
/// follow at once.
void showWait(Qt::WindowModality modality = Qt::NonModal);
void hideWait();
