// CCmdEttLine: the straight line the command generator makes (kind 111), one segment between two
// picked points.
#pragma once

#include "VxEttLines.h"

class CCmdEttLine : public CVxEttEdge
{
public:
  CCmdEttLine();
  CCmdEttLine(const CVector& vFrom, const CVector& vTo);
  ~CCmdEttLine() override;

  CString GetRuntimeClassName() const override { return "CCmdEttLine"; }
  VxEttKind GetEttKind() const override;
  // 0  the edge's part
  void Serialize(CArchive& ar) override;
};
