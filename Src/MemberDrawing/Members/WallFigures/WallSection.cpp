// CKsarDrawDBData::DrawSangseSoilWallSection: the schematic vertical section of a wall type at one
// support level in a fixed frame: the wall member cut through its depth, its infill band, the wale cut
// across at the wall face on its bracket, the jack and the strut running to the frame's left side.
#include "Members/KsarDrawDBData.h"

#include "Members/WallFigures/WallFigureCanvases.h"

#include "Members/Rakers/RakerParts.h"

#include "Entry/DrawFrame.h"
#include "Entry/MemberLayers.h"
#include "Entry/DrawGuards.h"
#include "Entry/KsarDBDrawStd.h"

#include "Arrays/DPointArray.h"
#include "Catalogue/KsarDBDefault.h"
#include "Plane/LineMatch.h"
#include "Records/Strut/KsarDBHwata.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Records/Wall/KsarDBEarthWall.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Units/LengthUnits.h"

using namespace KsarDraw;

namespace
{

// The plate whose thickness the jack takes: the corner brace's closing plate for a strut with the
// corner-brace wedge, else the strut's own end plate; null when the record is missing.
const CDBMatPlate* JackPlate(const CKsarDBDefault& catalogue, const CKsarDBStrut& strut)
{
  if (!strut.m_bHwata)
    return strut.m_pEndPlate.get();
  const CKsarDBHwata* pBrace = catalogue.GetHwata(strut.m_nHwataIndex);
  return pBrace ? pBrace->GetPlateMagam(0) : nullptr;
}

// A band over the frame's height: its two edges and its hatch.
void Band(CSkedra& F, double xa, double xb, double yTop, double yBottom, const char* pszHatch)
{
  F.LineTo(xa, yTop, xa, yBottom, -1);
  F.LineTo(xb, yTop, xb, yBottom, -1);
  F.HatchRect(xa, yTop, xb, yTop, xb, yBottom, xa, yBottom, pszHatch, 1000.0);
}

} // namespace

void CKsarDrawDBData::DrawSangseSoilWallSection(CSkedra* pDom, LONG nWall, LONG nStrut, CDPoint base,
                                                double dScale, int bKeepScale)
{
  const CKsarDBDefault* pCatalogue = m_pDBDrawStd ? m_pDBDrawStd->GetDBDefault() : nullptr;
  const CKsarDBRetainingWall* pWall = FigureWall(m_pDBDrawStd, nWall);
  const CKsarDBStrut* pStrut = pCatalogue && nStrut >= 0 ? pCatalogue->GetStrut(nStrut) : nullptr;
  const CDBMatBeam* pBeam = pStrut ? pStrut->GetBeam(0) : nullptr;
  const CDBMatPlate* pPlate = pBeam ? JackPlate(*pCatalogue, *pStrut) : nullptr;
  if (!pDom || !pPlate || !AllFinite({base.x, base.y, dScale}))
    return;
  const double s = dScale;
  CSkedra F = MakeChild(m_pDBDrawStd, pDom);
  CSkedra T = MakeChild(m_pDBDrawStd, pDom);
  if (!bKeepScale)
  {
    T.SetScaleDim(30.0 * s);
    F.SetLTScale(5.0);
  }
  SelectEnv(m_pDBDrawStd, &T, 40);
  SelectEnv(m_pDBDrawStd, &F, 4);

  const double Hw = s * pWall->m_pBeam->m_dH, tfw = s * pWall->m_pBeam->m_dT2;
  const double S = s * pWall->m_pSheetPile->m_dH;
  const double e = s * pWall->m_pEarthWall->m_dThick * kMmPerM;
  const double t = s * pWall->m_dThick * kMmPerM;
  const double Hs = s * pBeam->m_dH, Bs = s * pBeam->m_dB, tfs = s * pBeam->m_dT2;
  const double L = 3500.0 * s, x = base.x, y = base.y, yb = y - L / 2.0;
  const double x0 = x + L / 2.0, xw = x0 - Hs / 2.0, yw = y - L / 2.0 + 0.3 * L;
  const LONG nType = pWall->m_nWallKind;

  F.LineTo(x, y, x, yb, -1);
  F.LineTo(x + L, y, x + L, yb, -1);
  F.LineTo(x, y, x + L, y, -1);
  F.LineTo(x, yb, x + L, yb, -1);

  SelectEnv(m_pDBDrawStd, &F, 10);
  auto member = [&](double xm) { F.LineTo(xm, y, xm, yb, -1); };
  if (nType == 6)
    for (const double xm : {x0, x0 + S, x0 + 2.0 * S})
      member(xm);
  else if (nType != 5)
    for (const double xm : {x0, x0 + Hw, x0 + tfw, x0 + Hw - tfw})
      member(xm);

  // The strut's far end on the frame's left side.
  CDPoint far(x, yw);
  GetXyMatchSegAndLine(CDPoint(x, y), CDPoint(x, yb), CDPoint(xw, yw), CDPoint(1, 0), &far);

  DrawMemberHSteel(&F, kEnvStrut, 0, pBeam->m_nID, CDPoint(xw, yw), 90.0, s);
  SelectEnv(m_pDBDrawStd, &F, 4);
  F.LineTo(xw - Bs / 2.0, yw + Hs / 2.0, xw + Bs / 2.0, yw + Hs / 2.0, -1);

  SelectEnv(m_pDBDrawStd, &F, 10);
  DrawBogeoli(&F, pBeam->m_nBogeoliIndex, CDPoint(x0, yw - Bs / 2.0), 1, 0.0, 0, s, 0, 0);

  CDPoint A, B;
  CDPointArray points;
  DrawJack(&F, nStrut, CDPoint(x0 - Hs + tfs, yw - Bs / 2.0), CDPoint(x0 - Hs + tfs, yw + Bs / 2.0),
           CDPoint(-1, 0), Hs, 1, A, B, points, pPlate->m_dT, pBeam->m_dT2, s, 0.0, 0, 1);

  SelectEnv(m_pDBDrawStd, &F, 4);
  F.LineTo(A, CDPoint(far.x, yw - Bs / 2.0), -1);
  F.LineTo(A + CDPoint(0, tfs), CDPoint(far.x, yw - Bs / 2.0 + tfs), -1);
  F.LineTo(B, CDPoint(far.x, yw + Bs / 2.0), -1);
  F.LineTo(B - CDPoint(0, tfs), CDPoint(far.x, yw + Bs / 2.0 - tfs), -1);

  switch (nType)
  {
  case 0:
    Band(F, x0 + tfs, x0 + tfs + t, y, yb, "KHAT02");
    break;
  case 1:
    Band(F, x0 + Hw, x0 + Hw + e, y, yb, "KHAT02");
    Band(F, x0 + Hw + e, x0 + Hw + e + 10.0 * e, y, yb, "KHAT03");
    break;
  case 2:
  {
    Band(F, x0, x0 + t, y, yb, "KHAT03");
    CString strLabel;
    strLabel.Format("숏크리트(t=%.0fcm)", IsUsableDivisor(s) ? t / s / 10.0 : 0.0);
    GiSiArrowExtend(&T, x0 + t / 2.0, y - L / 4.0, 250.0 * s, strLabel, "", 7, 0);
    break;
  }
  case 3:
  case 4:
    for (const double xm : {x0, x0 - Bs / 3.0, x0 + Hw, x0 + Hw + Bs / 3.0})
      member(xm);
    Band(F, x0 + Hw + Bs / 3.0, x0 + Hw + Bs / 3.0 + 1.54 * t, y, yb, "KHAT03");
    break;
  case 5:
    Band(F, x0, x0 + 1.54 * t, y, yb, "KHAT03");
    break;
  default:
    break;
  }

  Merge(&F, T);
  Merge(pDom, F);
}
