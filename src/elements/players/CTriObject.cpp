/*
 * Computes one flat normal per face and draws the faces in immediate mode; both steps pass over
 * faces whose corners lie outside the vertex list.
 */
#include "elements/players/CTriObject.h"

#include <QOpenGLFunctions_1_1>
#include <QVector4D>

#include <algorithm>

bool CTriObject::hasCorners(const Face& face) const
{
    return *std::max_element(face.corners.begin(), face.corners.end()) < vertices.size();
}

QVector4D CTriObject::colorOf(const Face& face) const
{
    constexpr QVector4D kBlue(0, 0, 1, 1);
    // Too few assignments turn the whole mesh blue; an index past the materials turns just that
    // face blue.
    if (assignedCount < faces.size() || face.material >= materials.size())
        return kBlue;
    const Material& material = materials[face.material];
    // A transparency up to 1 gives an alpha of 1, and 4 gives 0.25.
    return {material.diffuse, 1 / std::max(material.transparency, 1.0F)};
}

void CTriObject::computeNormals()
{
    for (Face& face : faces) {
        if (!hasCorners(face))
            continue;
        const auto [a, b, c] = face.corners;
        // A triangle without area gets a null normal.
        face.normal = QVector3D::normal(vertices[a] - vertices[b], vertices[b] - vertices[c]);
    }
}

void CTriObject::draw(QOpenGLFunctions_1_1& gl) const
{
    gl.glBegin(GL_TRIANGLES);
    for (const Face& face : faces) {
        if (!hasCorners(face))
            continue;
        const QVector4D color = colorOf(face);
        gl.glColor4f(color.x(), color.y(), color.z(), color.w());
        gl.glNormal3f(face.normal.x(), face.normal.y(), face.normal.z());
        for (const quint16 corner : face.corners)
            gl.glVertex3f(vertices[corner].x(), vertices[corner].y(), vertices[corner].z());
    }
    gl.glEnd();
}
