// CSmartEntityPiece: a planar piece of the program's 3-D model: a face with a program kind (129
// natural ground, 130 excavation ground, 131 excavation-wall face, ...), a boundary polygon, state
// bits, and the plane queries the pages use (normal, flatness, the meeting of two pieces).
#pragma once

#include "VxEttFace.h"

class CSmartEntityPiece : public CVxEttFace
{
public:
  explicit CSmartEntityPiece(VxEttKind kind = VxEttKind::Face);
  ~CSmartEntityPiece() override;

  CString GetRuntimeClassName() const override { return "CSmartEntityPiece"; }
  VxEttKind GetEttKind() const override { return m_kind; }
  void SetEttKind(VxEttKind kind) { m_kind = kind; }
  BOOL IsSmartObject() const override { return TRUE; }
  BOOL IsPieceObject() const override { return TRUE; }

  // The piece becomes the polygon (points in order round it, the first not repeated), drawn as a fan
  // of triangles from the first point, so the outline is meant to be convex. SetRectangle and
  // SetTriangle of the face give the same boundary.
  void SetBoundaryArray(const CVectorArray& pts);
  // The boundary points in order (the face's vertices).
  void GetArrayBoundary(CVectorArray& pts) const { pts = GetVertexArray(); }

  // The unit normal of the boundary (counter-clockwise seen from its tip; CVectorArray::GetPolygonNormal
  // from corner nStart); the zero vector for an invalid piece.
  CVector GetNormal(int nStart = 0) const;
  // At least three finite points that do not lie on one line.
  BOOL IsValidPiece() const;
  // A valid piece whose every point lies within dTol (m) of the plane through its first point.
  BOOL IsFlatPiece(double dTol) const;
  // The segment in which two planar pieces meet: the part of their planes' common line that lies on
  // both boundaries (convex boundaries), within dTol (m). FALSE for an invalid piece, parallel planes or
  // boundaries that do not overlap along the line; a touch at one point gives two equal points.
  BOOL GetClashPiece(const CSmartEntityPiece& other, double dTol, CVector& vFirst, CVector& vSecond) const;

  // State bits 0..31 that pages note on their pieces (all clear by default); other bits read FALSE.
  BOOL GetPieceState(int nBit) const;
  void SetPieceState(int nBit, BOOL bOn);

  void CopyFrom(const CVxEntityObj& other) override;
  // 0  kind, state bits, then the face's part
  void Serialize(CArchive& ar) override;

private:
  // The interval of the line (origin, unit dir) that the boundary covers where it crosses the plane
  // (P0, N): FALSE when the boundary does not reach the plane.
  BOOL GetIntervalOnPlaneLine(const CVector& vPlanePoint, const CVector& vPlaneNormal, const CVector& vOrigin,
                              const CVector& vDir, double dTol, double& dMin, double& dMax) const;

  VxEttKind m_kind;
  DWORD m_dwPieceState = 0;
};
