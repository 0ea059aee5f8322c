// CKsarDrawGen: the section through the U-bolts that tie a strut to a middle pile's vertical
// stiffener.
#include "Sections/KsarDrawGen.h"

#include "Entry/DrawFrame.h"
#include "Entry/KsarDBDrawStd.h"
#include "Entry/MemberLayers.h"
#include "Members/KsarDrawDBData.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Connection/KsarDBPieceBracket.h"
#include "Records/Strut/KsarDBStiffener.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Support/StiffenerSection.h"

#include <cmath>

using namespace KsarDraw;

namespace
{

// An angle seen end-on about o: its faces at a = x1 and a = x2 from b = y1 to b = y2 and its leg
// line at a = leg; bAlongY swaps the axes (a along y).
void Angle(CSkedra& c, const CDPoint& o, double x1, double x2, double y1, double y2, double leg, bool bAlongY)
{
  const auto P = [&](double a, double b) { return bAlongY ? o + CDPoint(b, a) : o + CDPoint(a, b); };
  c.LineTo(P(x1, y1), P(x2, y1));
  c.LineTo(P(x1, y1), P(x1, y2));
  c.LineTo(P(x1, y2), P(x2, y2));
  c.LineTo(P(x2, y1), P(x2, y2));
  c.LineTo(P(leg, y1), P(leg, y2));
}

} // namespace

void CKsarDrawGen::DrawDanmyunVStiff_UBolt(CSkedra* pDom, CDPoint centre, LONG, LONG nStiffener, LONG nStrut,
                                           LONG nUBolt)
{
  CKsarDBDefault* pCatalogue = m_pDBDrawStd ? m_pDBDrawStd->GetDBDefault() : nullptr;
  if (!pDom || !pCatalogue || !m_pDBDrawStd->GetSite() || !m_pDBDrawStd->m_pDrawDBData)
    return;
  const CKsarDBUBolt* pUBolt = pCatalogue->GetUBolt(nUBolt);
  const CKsarDBStrut* pStrut = pCatalogue->GetStrut(nStrut);
  const CDBMatBeam* pStrutSection = pStrut ? pStrut->GetBeam(0) : nullptr;
  const CDBMatBeam* pStiffener =
      GetStiffenerSection(pCatalogue->GetMidPileStiffner(nStiffener), EStiffenerGroup::First);
  if (!pUBolt || !pStrutSection || !pStiffener)
    return;
  const double d = pUBolt->m_pBolt->m_dDia;
  const double Bu = pUBolt->m_pAngle->m_dB;
  const double t = pUBolt->m_pAngle->m_dT1;
  const double c = d * std::tan(M_PI / 6.0);
  const double xu = pStiffener->m_dB / 2 + c;
  const double yu = pStrutSection->m_dH / 2 + c;
  const double Y = yu + 50;

  CSkedra child = MakeChild(m_pDBDrawStd, pDom, 10);
  for (const CDPoint& at : {CDPoint(xu, -yu), CDPoint(-xu, -yu), CDPoint(xu, yu), CDPoint(-xu, yu)})
    m_pDBDrawStd->m_pDrawDBData->DrawUBoltFront(&child, centre + at, d);

  // The seat angles, right first, the left one its mirror image.
  SelectEnv(m_pDBDrawStd, &child, kEnvPlate);
  for (const double side : {1.0, -1.0})
    Angle(child, centre, side * (xu + Bu / 2), side * (xu - Bu / 2), -Y, Y, side * (xu + Bu / 2 - t), false);
  // The framed type: a cross angle below and one above.
  if (pUBolt->m_nUBoltType == 1)
    for (const double side : {-1.0, 1.0})
      Angle(child, centre, side * (yu - Bu / 2), side * (yu + Bu / 2), xu + 50, -(xu + 50),
            side * (yu + Bu / 2 - t), true);
  Merge(pDom, child);
}
