#pragma once

#include "elements/content/TextObject.h"

#include <QFont>

/// An underlined label that stands for the file it links to.
class LinkerObject : public TextObject
{
    Q_OBJECT

public:
    explicit LinkerObject(QGraphicsItem* parent = nullptr);

    void save(RecordWriter& out) const override;
    void load(RecordReader& in) override;

private:
    QFont m_font; ///< part of the record; the label's own markup decides how it looks
};
