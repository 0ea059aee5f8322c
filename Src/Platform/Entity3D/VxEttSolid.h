// CVxEttSolid: a solid entity made of faces it owns (kind 15).
#pragma once

#include "VxEttFace.h"

#include <memory>
#include <vector>

class CVxEttSolid : public CVxEntityObj
{
public:
  CVxEttSolid();
  ~CVxEttSolid() override;

  CString GetRuntimeClassName() const override { return "CVxEttSolid"; }
  VxEttKind GetEttKind() const override { return VxEttKind::Solid; }

  // Takes the face (not a tree child: the solid's own part); returns it.
  CVxEttFace* AddFace(std::unique_ptr<CVxEttFace> pFace);
  // The face at an index, or null outside 0 to GetFaceCount() - 1.
  CVxEttFace* GetFace(LONG nIndex) const;
  LONG GetFaceCount() const { return static_cast<LONG>(m_listFace.size()); }
  void RemoveAllFaces();

  // The crossing with the first face that the line passes through.
  BOOL GetCrossPointWithLine(const CVector& pt, const CVector& dir, CVector& out) const override;
  // The triangles of all its faces, in the solid's looks.
  void GetRenderData(CVxRenderData& data) const override;
  void CopyFrom(const CVxEntityObj& other) override;
  void Move(const CVector& v) override;

  // 0  face count, then each face's stream
  void Serialize(CArchive& ar) override;

private:
  std::vector<std::unique_ptr<CVxEttFace>> m_listFace;
};
