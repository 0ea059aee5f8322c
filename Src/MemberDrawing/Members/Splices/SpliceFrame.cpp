// The canvases of a splice view and their shared drawing steps.
#include "Members/Splices/SpliceFrame.h"

#include "Entry/DrawFrame.h"
#include "Members/KsarDrawDBData.h"

#include "ProgramSettingMng.h"

#include <vector>

namespace KsarDraw
{

// F starts in the member environment, the same code m_nEnv starts with, so a Break drawn before
// any Env call still returns to the environment F really has.
CSpliceFrame::CSpliceFrame(CKsarDrawDBData& owner, const CKsarDBDrawStd* pStd, CSkedra* pDom, double s,
                           int bKeepScale)
    : F(MakeChild(pStd, pDom, kSpliceMemberEnv)), D(MakeChild(pStd, pDom, kSpliceLabelEnv)),
      L(MakeChild(pStd, pDom, kSpliceLabelEnv)), m_owner(owner), m_pStd(pStd), m_pDom(pDom), m_s(s)
{
  if (!bKeepScale)
  {
    D.SetScaleDim(15.0 * s);
    L.SetScaleDim(15.0 * s);
  }
}

void CSpliceFrame::Env(LONG nCode)
{
  // The code is remembered because Break needs it to put F back; selecting an environment on F
  // without coming through here leaves m_nEnv unchanged.
  m_nEnv = nCode;
  SelectEnv(m_pStd, &F, nCode);
}

void CSpliceFrame::Line(double x1, double y1, double x2, double y2)
{
  F.LineTo(x1 * m_s, y1 * m_s, x2 * m_s, y2 * m_s, -1);
}

void CSpliceFrame::Box(double x1, double y1, double x2, double y2)
{
  Line(x1, y1, x2, y1);
  Line(x2, y1, x2, y2);
  Line(x2, y2, x1, y2);
  Line(x1, y2, x1, y1);
}

void CSpliceFrame::Chain(CSkedra& C, const char* side, double x, double y, int row,
                         std::initializer_list<double> steps)
{
  Chain(C, side, x, y, row, std::vector<double>(steps));
}

void CSpliceFrame::Chain(CSkedra& C, const char* side, double x, double y, int row, const std::vector<double>& steps)
{
  C.SetDirection(side);
  C.DimMoveTo(x * m_s, y * m_s, row, "", 0, 1, 0);
  // The step keeps its sign and is scaled, while the text shows the unscaled size: at s = 0.5 a
  // step of -200 is laid off as -100 and labelled 200.
  for (const double v : steps)
    C.DimLineTo(v * m_s, row, CProgramSettingMng::Comma(v < 0 ? -v : v), 1);
}

void CSpliceFrame::Leader(CSkedra& C, double x, double y, double h, const CString& upper, const CString& lower,
                          LONG nDir)
{
  // The leader goes onto C only. Unless C is F itself, it reaches the drawing when
  // MergeIntoDrawing(C) is called.
  m_owner.GiSiArrowExtend(&C, x * m_s, y * m_s, h * m_s, upper, lower, nDir, 0);
}

void CSpliceFrame::Break(double x1, double y1, double x2, double y2, int nKind)
{
  // The caller's code is saved first and restored through Env, so plates drawn after a break line
  // keep their own environment.
  const LONG nBack = m_nEnv;
  SelectEnv(m_pStd, &F, kSpliceBreakEnv);
  F.CutLightning(x1 * m_s, y1 * m_s, x2 * m_s, y2 * m_s, nKind, 1.0);
  Env(nBack);
}

void CSpliceFrame::MergeIntoDrawing(CSkedra& C)
{
  Merge(&F, C);
}

void CSpliceFrame::Finish()
{
  // Only F is handed over, so whatever was put on D or L must have been merged into F before this
  // call.
  Merge(m_pDom, F);
}

} // namespace KsarDraw
