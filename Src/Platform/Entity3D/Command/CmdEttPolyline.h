// CCmdEttPolyline: the polyline the command generator makes (kind 112): a wire with a closed flag
// and the flag it was made with.
#pragma once

#include "VxEttLines.h"

class CCmdEttPolyline : public CVxEttWire
{
public:
  CCmdEttPolyline();
  ~CCmdEttPolyline() override;

  CString GetRuntimeClassName() const override { return "CCmdEttPolyline"; }
  VxEttKind GetEttKind() const override;

  BOOL IsClosed() const { return m_bClosed; }
  void SetClosed(BOOL bClosed) { m_bClosed = bClosed; }
  // The flag of COrbentStd::MakePolyLine; 1 marks a boundary line of the plan extent.
  int GetMakeFlag() const { return m_nMakeFlag; }
  void SetMakeFlag(int nFlag) { m_nMakeFlag = nFlag; }

  // Its line strip; a polyline of one point (a node) draws that point.
  void GetRenderData(CVxRenderData& data) const override;
  void CopyFrom(const CVxEntityObj& other) override;
  // 0  closed flag, make flag, then the wire's part
  void Serialize(CArchive& ar) override;

private:
  BOOL m_bClosed = FALSE;
  int m_nMakeFlag = 0;
};
