// CKsarDrawGen: the material of a wall segment cut by a section, the detail marks of a design section,
// the perforated drain and the section methods that draw nothing.
#include "Sections/KsarDrawGen.h"

#include "Entry/DrawFrame.h"
#include "Entry/DrawGuards.h"
#include "Entry/KsarDBDrawStd.h"
#include "Sections/SectionGeometry.h"

#include "Section/KsarDanmyun.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/TypeDanmyeonDetail.h"
#include "Site/KsarObj.h"

#include "Skedra/Skedra.h"

#include <cmath>
#include <numbers>

using namespace KsarDraw;

namespace
{

// The height of one lagging board in the section (mm).
constexpr double kBoardHeight = 150.0;

// The cross section of the entry object's current site's design section, or null.
CKsarDanmyun* CurrentSiteSection(const CKsarDBDrawStd* pStd, LONG nDesignSec)
{
  // Works on the entry object's current site, unlike the methods that look a section up by site
  // number. A missing link anywhere in the chain gives null.
  CKsarObj* pSite = pStd ? pStd->GetSite() : nullptr;
  CKsarMapSoilAnalysis* pSection = pSite ? pSite->GetDesingSec(nDesignSec) : nullptr;
  return pSection ? pSection->GetDanmyun() : nullptr;
}

} // namespace

void CKsarDrawGen::DrawSoilDanmyun_Matrial(CSkedra* pDom, LONG nKind, double t, CDPoint upper, CDPoint lower,
                                           int bFacing)
{
  CSkedra child = MakeChild(m_pDBDrawStd, pDom);
  // Signed thickness: bFacing puts the material on the negative x side of the segment. Kinds 3 to
  // 5 are centred on the segment and use t itself, so bFacing has no effect on them.
  const double w = bFacing ? -t : t;
  switch (nKind)
  {
  case 0:
  {
    // The board count comes from the length of the segment, and the boards are stacked straight
    // down from the upper point. A segment 3000 mm long gives 3000 / 150 = 20.
    const int n = CountOf((upper - lower).GetLength() / kBoardHeight);
    for (int i = 0; i < n; ++i)
      child.Rectangle(upper.x, upper.y - kBoardHeight * i, upper.x + w, upper.y - kBoardHeight * (i + 1));
    break;
  }
  case 2:
    child.Rectangle(upper.x, upper.y, lower.x + w, lower.y);
    break;
  case 3:
  case 4:
  case 5:
    // Half the thickness on either side of the axis: t = 200 reaches from 100 left of the upper
    // point to 100 right of the lower one.
    child.Rectangle(upper.x - t / 2.0, upper.y, lower.x + t / 2.0, lower.y);
    break;
  // An unlisted kind adds no shape, and an empty child is merged.
  default:
    break;
  }
  Merge(pDom, child);
}

void CKsarDrawGen::DrawDanmyunDetailMark(CSkedra* pDom, LONG nDesignSec)
{
  const CKsarDanmyun* pDanmyun = CurrentSiteSection(m_pDBDrawStd, nDesignSec);
  if (!pDanmyun)
    return;
  CSkedra child = MakeChild(m_pDBDrawStd, pDom, 36);
  const double scale = child.GetScaleDim();
  const double R = 15.0 * scale;
  // Puts the start of the leader on the circle itself, at 45 degrees up and to the right, whatever
  // the radius.
  const double c45 = std::cos(std::numbers::pi / 4.0);
  char letter = 'A';
  for (INT_PTR i = 0; i < pDanmyun->GetTypeDanmyeonDetailSize(); ++i)
  {
    const CTypeDanmyeonDetail* pDetail = pDanmyun->GetTypeDanmyeonDetail(static_cast<LONG>(i));
    if (!pDetail)
      continue;
    CString text;
    text.Format("DETAIL-%c", letter);
    // Letters advance after the null check, so a missing detail leaves no gap in the lettering.
    // The letter stops at Z, which any further details share.
    if (letter < 'Z')
      ++letter;
    const double x = pDetail->m_dValue1;
    const double y = pDetail->m_dValue2;
    // The circle doubles when both values are 1: at a scale of 10 the radius goes from 150 to 300.
    const double r = pDetail->m_nValue1 == 1 && pDetail->m_nValue3 == 1 ? 2.0 * R : R;
    child.Circle(x, y, r, 0, 0);
    child.GiSiArrowExtend(x + r * c45, y + r * c45, 5.0 * scale, 15.0 * scale, 1, text, CString(), 0);
  }
  Merge(pDom, child);
}

void CKsarDrawGen::DrawDanmyunMidPile(CSkedra* pDom, LONG nDesignSec, LONG, int)
{
  CKsarDanmyun* pDanmyun = CurrentSiteSection(m_pDBDrawStd, nDesignSec);
  if (!pDanmyun || pDanmyun->GetMidPile().m_arrIndex.GetSize() == 0)
    return;
  CSkedra child = MakeChild(m_pDBDrawStd, pDom);
  Merge(pDom, child);
}

void CKsarDrawGen::DrawDanmyun_MidPileStiff(CSkedra*, LONG, int) {}

void CKsarDrawGen::DimTextSoilWale_Exp(CSkedra*, LONG, LONG) {}

void CKsarDrawGen::DrawDanmyeonBokgong(CSkedra*, LONG, int) {}

void CKsarDrawGen::DrawDanmyun_DoubleStand(CSkedra*, LONG, ULONG, int) {}

// Draws a 500 by 500 mm trench, open at the top, with the pipe in its middle; corner is the upper
// left of the trench. Nothing is drawn when the entry object has no current site.
void CKsarDrawGen::DrawDanDrain(CSkedra* pDom, CDPoint corner, BOOL bLeader)
{
  if (!m_pDBDrawStd || !m_pDBDrawStd->GetSite())
    return;
  const double x = corner.x;
  const double y = corner.y;
  const CDPoint C(x + 250.0, y - 250.0);
  CSkedra child = MakeChild(m_pDBDrawStd, pDom, 10);
  child.Circle(C, 80.0, 0);
  child.Circle(C, 125.0, 0);
  // Hatches the pipe wall between radii 80 and 125 as twelve flat pieces of 30 degrees. The piece
  // k = 0 spans 0 to 30 degrees and k = 11 ends at 360, which closes the ring.
  for (int k = 0; k < 12; ++k)
  {
    const double a = k * std::numbers::pi / 6.0;
    const double b = (k + 1) * std::numbers::pi / 6.0;
    const CDPoint ua(std::cos(a), std::sin(a));
    const CDPoint ub(std::cos(b), std::sin(b));
    child.HatchRect(C + ua * 80.0, C + ua * 125.0, C + ub * 125.0, C + ub * 80.0, "KHAT02", 1000.0);
  }
  SelectEnv(m_pDBDrawStd, &child, 45);
  child.LineTo(x, y, x, y - 500.0);
  child.LineTo(x, y - 500.0, x + 500.0, y - 500.0);
  child.LineTo(x + 500.0, y - 500.0, x + 500.0, y);
  // Four bands fill the trench around a central square from x + 125 to x + 375 and y - 125 to y -
  // 375. That square is 250 wide, just enclosing the outer circle of radius 125, so this hatch
  // stays off the pipe.
  child.HatchRect(x, y, x, y - 500.0, x + 125.0, y - 500.0, x + 125.0, y, "KHAT04", 100000.0);
  child.HatchRect(x + 500.0, y, x + 500.0, y - 500.0, x + 375.0, y - 500.0, x + 375.0, y, "KHAT04", 100000.0);
  child.HatchRect(x + 125.0, y, x + 125.0, y - 125.0, x + 375.0, y - 125.0, x + 375.0, y, "KHAT04", 100000.0);
  child.HatchRect(x + 125.0, y - 375.0, x + 125.0, y - 500.0, x + 375.0, y - 500.0, x + 375.0, y - 375.0,
                  "KHAT04", 1000.0);
  if (bLeader)
  {
    SelectEnv(m_pDBDrawStd, &child, 40);
    const double s = child.GetScaleDim();
    // The diameter in the label is fixed text matching the outer radius of 125 above; change the
    // two together.
    child.GiSiArrowExtend(C.x, C.y, 7.0 * s, 25.0 * s, 7, "유공관 Φ250", CString(), 0);
  }
  Merge(pDom, child);
}
