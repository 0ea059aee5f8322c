// The sizes, canvases and edge rule of the corner-brace connection figures.
#include "Members/Connections/HwataConnectParts.h"

#include "Entry/BoltRules.h"
#include "Entry/DrawFrame.h"
#include "Entry/DrawGuards.h"
#include "Entry/KsarDBDrawStd.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Strut/KsarDBHwata.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Sections/DBMatBeam.h"
#include "Sections/DBMatBolt.h"
#include "Sections/DBMatPlate.h"

#include <cmath>

namespace KsarDraw
{

namespace
{

// Gathers the stored sizes of a corner brace and its strut type into one plain record and supplies
// the canvases the connection figures draw on. HwataConnectPartsOf comes first, and a figure stops
// when it returns false; a missing plate is no failure but counts as thickness 0. The figure then
// builds a CHwataConnectFrame, draws through its helpers and ends with Finish, which alone merges
// the frame's canvases into the caller's.
double Thickness(const CDBMatPlate* pPlate)
{
  return pPlate ? pPlate->m_dT : 0.0;
}

} // namespace

bool HwataConnectPartsOf(const CKsarDBDrawStd* pStd, LONG nHwata, LONG nStrut, SHwataConnectParts& parts)
{
  CKsarDBDefault* pCatalogue = pStd ? pStd->GetDBDefault() : nullptr;
  if (!pCatalogue || nHwata < 0 || nHwata >= pCatalogue->GetHwataSize() || nStrut < 0 ||
      nStrut >= pCatalogue->GetStrutSize())
    return false;
  CKsarDBHwata* pBrace = pCatalogue->GetHwata(nHwata);
  const CKsarDBStrut* pStrut = pCatalogue->GetStrut(nStrut);
  const CDBMatBeam* pBeam = pStrut ? pStrut->GetBeam(0) : nullptr;
  if (!pBrace || !pBeam)
    return false;
  // All checks lie above, so on false the caller's parts stay as they were.
  SHwataConnectParts out;
  out.pBrace = pBrace;
  out.pStrut = pStrut;
  out.bDouble = pStrut->m_nStrutType != 0;
  out.H = pBeam->m_dH;
  out.B = pBeam->m_dB;
  out.tw = pBeam->m_dT1;
  out.tf = pBeam->m_dT2;
  out.strSection = pBeam->m_strName;
  out.nSectionId = pBeam->m_nID;
  out.ts = Thickness(pStrut->GetPlate(0));
  out.tm = Thickness(pBrace->GetPlateMagam(0));
  out.tp = Thickness(pBrace->GetPlate(0));
  out.tc = Thickness(pBrace->GetStiffner());
  const CDBMatBolt* pBolt = pBrace->GetBolt(0);
  out.d = EffectiveBoltDiameter(pBolt);
  out.strBolt = pBolt ? pBolt->m_strName : CString();
  out.e1 = pBrace->m_dPartStart;
  out.p = pBrace->m_dPartMiddle;
  out.e3 = pBrace->m_dPartEnd;
  out.nLayout = pBrace->m_nStiffType;
  out.a1 = pBrace->m_dDistLeft;
  out.a2 = pBrace->m_dDistRight;
  out.ext = pBrace->m_dChamfer;
  parts = out;
  return true;
}

double HwataEdge(double w)
{
  if (!std::isfinite(w))
    return 0.0;
  // A width of 250 gives 62, then 60 + 5 = 65; 200 gives exactly 50 and stays 50; 310 gives 77 and
  // comes down to 75.
  const double q = std::trunc(w / 4.0);
  const double m = 10.0 * std::floor(q / 10.0);
  return q - m > 0 ? m + 5.0 : m;
}

CHwataConnectFrame::CHwataConnectFrame(const CKsarDBDrawStd* pStd, CSkedra* pDom, double s, int bKeepScale)
    : M(MakeChild(pStd, pDom, 58)), D(MakeChild(pStd, pDom, 40)), T(MakeChild(pStd, pDom, 43)),
      K(MakeChild(pStd, pDom, 56)), m_pStd(pStd), m_pDom(pDom), m_k(M.GetScaleDim())
{
  if (bKeepScale)
    return;
  D.SetScaleDim(25.0 * s);
  if (IsUsableDivisor(m_k))
    T.SetTextHeight(s * 50.0 / m_k);
}

void CHwataConnectFrame::Env(LONG nCode)
{
  SelectEnv(m_pStd, &M, nCode);
}

void CHwataConnectFrame::Line(const CDPoint& a, const CDPoint& b)
{
  M.LineTo(a.x, a.y, b.x, b.y, -1);
}

void CHwataConnectFrame::Break(double x1, double y1, double x2, double y2, int nKind, double dSize)
{
  K.CutLightning(x1, y1, x2, y2, nKind, dSize);
  Merge(&M, K);
}

void CHwataConnectFrame::Text(const CDPoint& at, const CString& text, const CDPoint& direction)
{
  // The text gets a canvas of its own so that the rotation does not turn the labels already
  // waiting in T.
  CSkedra t = MakeChild(m_pStd, &T);
  t.TextOut(at, text);
  if (direction.GetLength() > 0)
    t.Rotate(at, direction);
  Merge(&T, t);
}

void CHwataConnectFrame::Finish()
{
  // M must take in D and T before it goes to the caller. K is not merged here: Break does that at
  // once, and code drawing on K directly must do it itself.
  Merge(&M, D);
  Merge(&M, T);
  Merge(m_pDom, M);
}

} // namespace KsarDraw
