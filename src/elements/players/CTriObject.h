#pragma once

#include <QVector3D>

#include <array>
#include <vector>

class QOpenGLFunctions_1_1;

/// One triangle mesh of a 3-D model.
struct CTriObject
{
    struct Material
    {
        QVector3D diffuse;
        float transparency = 0;
    };

    struct Face
    {
        std::array<quint16, 3> corners{};
        size_t material = 0;
        QVector3D normal;
    };

    /// Blue, unless every face of the mesh has been given a material.
    QVector4D colorOf(const Face& face) const;

    void computeNormals();
    /// Passes over a face that names a vertex which the mesh doesn't have.
    void draw(QOpenGLFunctions_1_1& gl) const;

    std::vector<QVector3D> vertices;
    std::vector<Face> faces;
    std::vector<Material> materials;
    size_t assignedCount = 0; ///< how often a face has been given a material

private:
    bool hasCorners(const Face& face) const;
};

using CTriList = std::vector<CTriObject>;
