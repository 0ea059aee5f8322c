// The shared pieces of the earthwork-section figures.
#include "Earthwork/EarthworkGeometry.h"

#include "Entry/KsarDBDrawStd.h"

#include "Earthwork/KsarTogongDanmyun.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Section/KsarAnalysisSoilInfo.h"

#include "Arrays/VectorArray.h"
#include "RebarPlacing.h"

#include <cmath>

namespace KsarDraw
{

namespace
{

// The wall line of a side record from its toe to its top, moved sideways by half the side pile's
// width toward the excavation: to the right-hand side (+x) for nSense 1, to the left for −1.
CTwinVector InnerFace(const CKsarTogongDanmyun& section, const CKsarAnalysisSoilInfo& side,
                      const CString& strKey, int nSense)
{
  // Both points keep their section x and y with z set to 0, and the toe comes first. TrimBetween
  // relies on this toe-to-top direction to tell one side of the line from the other.
  CTwinVector line(CVector(side.m_ptWallBottom.x, side.m_ptWallBottom.y, 0.0),
                   CVector(side.m_ptWallTop.x, side.m_ptWallTop.y, 0.0));
  // Half the pile's width is the whole shift: a 300 mm wide pile moves both ends by 150, to +x for
  // nSense 1 and to −x for −1.
  const double r = section.GetDiaSidePileforSection(&side, strKey) / 2.0;
  if (r > 0.0)
    CRebarPlacing::Offset(line, nSense * r, nSense * r);
  return line;
}

} // namespace

CEarthworkRefs FindEarthworkSection(const CKsarDBDrawStd* pStd, LONG nSite, const CString& strKey)
{
  CKsarObj* pSite = pStd && pStd->m_pDataStd ? pStd->m_pDataStd->GetTempObj(nSite) : nullptr;
  CKsarTogongDanmyun* pSection = pSite ? pSite->GetTogongDanmyun(strKey) : nullptr;
  // The site is dropped too when the section is missing, so callers test pSection alone before
  // they use pSite.
  if (!pSection)
    return {};
  return {pSite, pSection};
}

bool IsUsableTextScale(double dScale)
{
  // The finiteness test is needed because an infinite scale would pass the comparison with 0.
  return std::isfinite(dScale) && dScale > 0.0;
}

std::vector<CEarthworkWallPair> EarthworkWallPairs(const CKsarTogongDanmyun& section)
{
  CStringArray keys;
  CVectorArray positions;
  section.GetDataInfo(keys, positions);
  std::vector<CEarthworkWallPair> pairs;
  // Pairs are taken by position: five keys give (0, 1) and (2, 3). A missing record drops its own
  // pair without shifting the later ones.
  for (INT_PTR i = 0; i + 1 < keys.GetSize(); i += 2)
  {
    const CKsarAnalysisSoilInfo* pLeft = section.GetAnalysisSoilInfo(keys[i]);
    const CKsarAnalysisSoilInfo* pRight = section.GetAnalysisSoilInfo(keys[i + 1]);
    if (pLeft && pRight)
      pairs.push_back({InnerFace(section, *pLeft, keys[i], 1), InnerFace(section, *pRight, keys[i + 1], -1)});
  }
  return pairs;
}

void TrimBetween(CTwinVectorArray& line, const CEarthworkWallPair& pair)
{
  const CTwinVector& a = pair.left;
  const CTwinVector& b = pair.right;
  // The fourth argument picks the side that stays. The line is cut in place and may end up empty,
  // so callers check its size afterwards.
  CRebarPlacing::TrimTvArrayByLine(line, CDPoint(a.m_v1.x, a.m_v1.y), CDPoint(a.m_v2.x, a.m_v2.y), TRUE, TRUE,
                                   TRUE, FALSE);
  CRebarPlacing::TrimTvArrayByLine(line, CDPoint(b.m_v1.x, b.m_v1.y), CDPoint(b.m_v2.x, b.m_v2.y), FALSE,
                                   TRUE, TRUE, FALSE);
}

} // namespace KsarDraw
