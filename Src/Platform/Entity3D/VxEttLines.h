// The line entities: CVxEttWire, a polyline through points, and CVxEttEdge, one straight segment.
#pragma once

#include "VxEntityObj.h"

#include "Arrays/VectorArray.h"

class CVxEttWire : public CVxEntityObj
{
public:
  // nFlag is accepted for the callers' signature (0: an open polyline).
  explicit CVxEttWire(int nFlag = 0);
  ~CVxEttWire() override;

  CString GetRuntimeClassName() const override { return "CVxEttWire"; }
  VxEttKind GetEttKind() const override { return VxEttKind::Wire; }
  CVector GetThemeColor() const override { return CVector(0.0, 0.0, 0.0); }

  // Replaces the points of the wire by a copy of arr.
  void SetVectorArray(const CVectorArray& arr);
  const CVectorArray& GetVectorArray() const { return m_arrPoint; }
  // One line strip through its points.
  void GetRenderData(CVxRenderData& data) const override;

  void CopyFrom(const CVxEntityObj& other) override;
  void Move(const CVector& v) override;
  // 0  points
  void Serialize(CArchive& ar) override;

private:
  CVectorArray m_arrPoint;
};

class CVxEttEdge : public CVxEntityObj
{
public:
  CVxEttEdge();
  // nFlag is accepted for the callers' signature.
  CVxEttEdge(const CVector& vFrom, const CVector& vTo, int nFlag = 0);
  ~CVxEttEdge() override;

  CString GetRuntimeClassName() const override { return "CVxEttEdge"; }
  VxEttKind GetEttKind() const override { return VxEttKind::Edge; }
  CVector GetThemeColor() const override { return CVector(0.0, 0.0, 0.0); }

  void SetPoints(const CVector& vFrom, const CVector& vTo);
  const CVector& GetPointStt() const { return m_vStt; }
  const CVector& GetPointEnd() const { return m_vEnd; }
  // One line from start to end.
  void GetRenderData(CVxRenderData& data) const override;

  void CopyFrom(const CVxEntityObj& other) override;
  void Move(const CVector& v) override;
  // 0  start and end point
  void Serialize(CArchive& ar) override;

private:
  CVector m_vStt;
  CVector m_vEnd;
};
