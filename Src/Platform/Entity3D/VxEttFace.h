// CVxEttFace: a surface entity made of triangles over a vertex array (kind 9), the faces of terrain
// meshes and imported drawings.
#pragma once

#include "VxEntityObj.h"

#include "Arrays/VectorArray.h"

#include <vector>

// One triangle of a face: three indexes into the face's vertex array.
struct CVxThreeNode
{
  LONG n1 = 0;
  LONG n2 = 0;
  LONG n3 = 0;
};

class CVxEttFace : public CVxEntityObj
{
public:
  CVxEttFace();
  ~CVxEttFace() override;

  CString GetRuntimeClassName() const override { return "CVxEttFace"; }
  VxEttKind GetEttKind() const override { return VxEttKind::Face; }
  CVector GetThemeColor() const override { return CVector(0.55, 0.7, 0.45); }

  // Replaces the face by the triangle a, b, c.
  void SetTriangle(const CVector& a, const CVector& b, const CVector& c);
  // Replaces the face by the quadrilateral a, b, c, d (in order round it): triangles (a, b, c), (a, c, d).
  void SetRectangle(const CVector& a, const CVector& b, const CVector& c, const CVector& d);
  // Removes every vertex and triangle.
  void Clear();
  // Appends a vertex and returns its index; appends a triangle (indexes are not checked here: readers
  // of the triangles skip indexes outside the vertex array).
  INT_PTR AddVertex(const CVector& v);
  void AddTriangle(LONG n1, LONG n2, LONG n3);

  const CVectorArray& GetVertexArray() const { return m_arrVertex; }
  INT_PTR GetTriangleCount() const { return static_cast<INT_PTR>(m_listTriangle.size()); }
  // The triangle at an index; throws CInvalidArgException outside the list.
  const CVxThreeNode& GetTriangle(INT_PTR i) const;

  // A number the owner notes on the face (the id of the mesh cell it was made from); 0 by default.
  void SetNoteNumber(LONG n) { m_nNote = n; }
  LONG GetNoteNumber() const { return m_nNote; }

  BOOL IsFace() const override { return TRUE; }
  // The vertices in order; FALSE for fewer than 3.
  BOOL GetOutlinePoints(CVectorArray& pts) const override;
  // The crossing of the line with the first triangle it passes through (edges included).
  BOOL GetCrossPointWithLine(const CVector& pt, const CVector& dir, CVector& out) const override;

  // Its triangles; triangles with an index outside the vertex array are skipped.
  void GetRenderData(CVxRenderData& data) const override;
  void CopyFrom(const CVxEntityObj& other) override;
  void Move(const CVector& v) override;

  // 0  vertices, triangles, note number after the entity's part
  void Serialize(CArchive& ar) override;

private:
  CVectorArray m_arrVertex;
  std::vector<CVxThreeNode> m_listTriangle;
  LONG m_nNote = 0;
};

// The crossing of the line through pt along dir with the triangle a, b, c, edges and corners included
// (relative tolerance 1e-9); FALSE for a degenerate triangle or a line parallel to it.
BOOL GetVxCrossLineAndTriangle(const CVector& pt, const CVector& dir, const CVector& a, const CVector& b,
                               const CVector& c, CVector& out);
