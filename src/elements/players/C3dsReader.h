#pragma once

#include "elements/players/CTriObject.h"

class QString;

/// The model in a 3DS file.
class C3dsReader
{
public:
    /// Centres the model on the origin. Of a damaged file it keeps the meshes before the damage,
    /// and returns false.
    bool load(const QString& path);

    const CTriList& meshes() const { return m_meshes; }
    /// The longest side of the box around the model.
    float extent() const { return m_extent; }

    void draw(QOpenGLFunctions_1_1& gl) const;

private:
    void centre();

    CTriList m_meshes;
    float m_extent = 0;
};
