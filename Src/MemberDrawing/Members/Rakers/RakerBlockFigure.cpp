// CKsarDrawDBData: the two raker block figures of the design report: the block's section with its
// dimensions and an oblique view of its length (mode 0), and the loads on it (any other mode). Every
// value text is in metres with three decimals.
#include "Members/KsarDrawDBData.h"

#include "Members/Rakers/RakerParts.h"

#include "Entry/DrawFrame.h"
#include "Entry/MemberLayers.h"

#include "Records/Raker/KsarDBRaker.h"
#include "Units/AngleUnits.h"
#include "Units/LengthUnits.h"

#include <cmath>

using namespace KsarDraw;

namespace
{

CString Metres(double mm)
{
  CString text;
  text.Format("%.3f", mm / kMmPerM);
  return text;
}

// A dimension chain on the side from the point: each step a length on its row, with the symbol when
// one is given (the value and the symbol beside a short dimension).
struct SStep
{
  double dLength;
  int nRow;
  const char* pszSymbol = nullptr;
};

void Chain(CSkedra& A, const char* pszSide, CDPoint from, std::initializer_list<SStep> steps,
           const CString* pText = nullptr)
{
  A.SetDirection(pszSide);
  A.DimMoveTo(from.x, from.y, 0, CString(), 0, 1, 0);
  for (const SStep& step : steps)
  {
    const CString text = pText ? *pText : Metres(step.dLength);
    if (step.pszSymbol)
      A.DimLineToExtend(step.dLength, step.nRow, text, step.pszSymbol, 1, 0, 0);
    else
      A.DimLineTo(step.dLength, step.nRow, text, 1);
  }
}

} // namespace

void CKsarDrawDBData::DrawRakerBlockJewonDo(CSkedra* pDom, LONG nRaker, LONG nBase, LONG nMode)
{
  const CKsarDBRaker* pRaker = FindRaker(m_pDBDrawStd, nRaker);
  const CKsarDBRakerPile* pPile = FindRakerPile(m_pDBDrawStd, nBase);
  if (!pRaker || !pPile)
    return;
  const double B = kMmPerM * pPile->m_dBlockWidth, H = kMmPerM * pPile->m_dBlockHeight;
  const double Lb = kMmPerM * pPile->m_dBlockLength;
  const double b1 = kMmPerM * pPile->m_dChamferWidth, h1 = kMmPerM * pPile->m_dChamferHeight;
  const double Hr = pRaker->m_pBeam->m_dH, Br = pRaker->m_pBeam->m_dB, Hp = pPile->m_pBeam->m_dH;
  if (!AllFinite({B, H, Lb, b1, h1, Hr, Br, Hp}))
    return;
  const bool bChamfered = pPile->m_nBlockType != 0;
  CSkedra F = MakeChild(m_pDBDrawStd, pDom, 4);
  CSkedra A = MakeChild(m_pDBDrawStd, pDom, 40);

  F.LineTo(0, 0, 0, -H, -1);
  F.LineTo(0, -H, B, -H, -1);
  if (bChamfered)
  {
    F.LineTo(B, -H, B, -h1, -1);
    F.LineTo(B, -h1, B - b1, 0, -1);
    F.LineTo(B - b1, 0, 0, 0, -1);
  }
  else
  {
    F.LineTo(B, -H, B, 0, -1);
    F.LineTo(B, 0, 0, 0, -1);
  }

  const CDPoint toe(0.0, -H);
  if (nMode == 0)
  {
    Chain(A, "LEFT", toe, {{H, 0, "H"}});
    Chain(A, "BOTTOM", toe, {{B, 0, "B"}});
    if (bChamfered)
    {
      Chain(A, "LEFT", CDPoint(B - b1, -h1), {{h1, 0, "h1"}});
      Chain(A, "BOTTOM", CDPoint(B - b1, -h1), {{b1, 0, "b1"}});
    }
    // The oblique view: the length is drawn 3000 long whatever it is.
    const double a30 = 30.0 * kRadiansPerDegree;
    const CDPoint slant(std::cos(a30), std::sin(a30));
    const CDPoint o = slant * 3000.0;
    const CDPoint top(B, bChamfered ? -h1 : 0.0), foot(B, -H), edge(B - b1, 0.0);
    Line(F, CDPoint(), o);
    Line(F, top, top + o);
    Line(F, foot, foot + o);
    if (bChamfered)
    {
      Line(F, edge, edge + o);
      Line(F, o, edge + o);
      Line(F, edge + o, top + o);
    }
    else
      Line(F, o, top + o);
    Line(F, top + o, foot + o);

    // The length's chain is turned onto the lower oblique edge: what the annotation holds so far is
    // merged first, so the turn moves only that chain.
    Merge(&F, A);
    const CString strLength = Metres(Lb);
    Chain(A, "BOTTOM", foot, {{3000.0, 0, "L"}}, &strLength);
    A.Rotate(foot, slant);
    Merge(&F, A);
    Merge(pDom, F);
    return;
  }

  const double s = F.GetScaleDim();
  const auto arrow = [&](double x, double y, LONG nCode)
  { GiSiArrowExtend(&A, x, y, 10.0 * s, "", "", nCode, 0); };
  F.Circle(toe, 0.5 * s, 1, 0);
  F.TextOutA(toe.x, toe.y, "A");
  arrow(B / 2.0, -H / 2.0, 2);
  F.TextOutA(B / 2.0 - 5.0 * s, -H / 2.0, "W");
  Chain(A, "LEFT", toe, {{H / 3.0, 0}});
  Chain(A, "RIGHT", CDPoint(B, -H), {{H / 3.0, 0}});
  const double yp = -H + H / 3.0;
  arrow(0.0, yp, 4);
  F.TextOutA(-5.0 * s, yp, "Pp");
  arrow(B, yp, 0);
  F.TextOutA(B + 5.0 * s, yp, "Pa");
  if (!bChamfered)
  {
    // The raker bears on the top face beside the pile.
    DrawMemberHSteel(&F, kEnvRaker, 0, pRaker->m_pBeam->m_nID, CDPoint(B / 2.0 + (Hr + Hp) / 2.0, Br / 2.0),
                     90.0, 1.0);
    const double xr = B / 2.0 + Hp / 2.0 + Hr;
    arrow(xr, Br / 2.0, 2);
    F.TextOutA(xr + 5.0 * s, Br, "Pv");
    arrow(xr, Br / 2.0, 0);
    F.TextOutA(xr + 10.0 * s, Br / 2.0, "Ph");
    Chain(A, "BOTTOM", toe, {{xr, 0}, {B - xr, 0}});
    Chain(A, "LEFT", toe, {{H + Br / 2.0, 1}});
  }
  else
  {
    // The raker bears on the middle of the chamfer.
    const double xc = B - b1 / 2.0, yc = -h1 / 2.0;
    arrow(xc, yc, 2);
    F.TextOutA(xc + 5.0 * s, 0.0, "Pv");
    arrow(xc, yc, 0);
    F.TextOutA(B, yc, "Ph");
    Chain(A, "BOTTOM", toe, {{xc, 0}, {b1 / 2.0, 0}});
    Chain(A, "LEFT", toe, {{H - h1 / 2.0, 1}, {h1 / 2.0, 0}});
  }
  Merge(&F, A);
  Merge(pDom, F);
}
