#pragma once

#include <QObject>

class CommandTable;
class GraphicsView;
class MathInput;

/// Opens the formula panel, and puts its formulas where the page was last pressed.
class MathEntry : public QObject
{
    Q_OBJECT

public:
    explicit MathEntry(GraphicsView& view);

    void addCommands(CommandTable& commands);

private:
    void showMathInput();
    void insertMath(const QString& mathml);

    GraphicsView& m_view;
    MathInput* m_panel = nullptr;
};
