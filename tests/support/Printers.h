/*
 * Defines one PrintTo overload per Qt type, in the global namespace where these types live, since
 * GoogleTest finds the overloads through the type's own namespace. A source file has to include
 * this before it compares such values.
 */
#pragma once

// Lets GoogleTest show Qt's values in its failure messages.

#include <QColor>
#include <QDebug>
#include <QRectF>

#include <ostream>

#define TABULO_PRINT_WITH_QDEBUG(Type)                                                             \
    inline void PrintTo(const Type& value, std::ostream* out)                                      \
    {                                                                                              \
        QString text;                                                                              \
        QDebug(&text).nospace() << value;                                                          \
        *out << text.toStdString();                                                                \
    }

// Without an overload of their own, QByteArray and QString would be printed as containers, element
// by element. QDebug puts them in quotes, which makes an empty value visible.
TABULO_PRINT_WITH_QDEBUG(QByteArray)
TABULO_PRINT_WITH_QDEBUG(QColor)
TABULO_PRINT_WITH_QDEBUG(QPoint)
TABULO_PRINT_WITH_QDEBUG(QPointF)
TABULO_PRINT_WITH_QDEBUG(QRect)
TABULO_PRINT_WITH_QDEBUG(QRectF)
TABULO_PRINT_WITH_QDEBUG(QSize)
TABULO_PRINT_WITH_QDEBUG(QSizeF)
TABULO_PRINT_WITH_QDEBUG(QString)

#undef TABULO_PRINT_WITH_QDEBUG
