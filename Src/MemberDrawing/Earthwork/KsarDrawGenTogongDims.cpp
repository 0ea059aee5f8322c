// CKsarDrawGen: the dimension chains of an earthwork section and its boring columns.
#include "Sections/KsarDrawGen.h"

#include "Earthwork/EarthworkGeometry.h"
#include "Entry/DrawFrame.h"
#include "Entry/DrawUnits.h"
#include "Entry/KsarDBDrawStd.h"

#include "Earthwork/KsarTogongDanmyun.h"
#include "Ground/KsarGeologicColSec.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"

#include "Arrays/NumberArrays.h"
#include "BoringData.h"
#include "ConcSymbol.h"
#include "ProgramSettingMng.h"
#include "ScaleTextGuard.h"
#include "Skedra/Skedra.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

using namespace KsarDraw;

namespace
{

constexpr LONG kDimEnv = 40;
constexpr LONG kBoringEnv = 58;
// Facing pairs equal within this are the same side.
constexpr double kFacingTol = 0.00001;

// The two directions are compared component by component, so opposite facings differ clearly while
// rounding noise does not.
bool SameFacing(const CDPoint& a, const CDPoint& b)
{
  return std::fabs(a.x - b.x) <= kFacingTol && std::fabs(a.y - b.y) <= kFacingTol;
}

// One segment of a top chain on row 0 from the point.
void TopChain(CSkedra& child, double x, double y, double dLength)
{
  child.DimMoveTo(x, y, 0, CString(), 0, 1, 0);
  child.DimLineTo(dLength, 0, CProgramSettingMng::Comma(dLength), 1);
}

} // namespace

// Reads the wall tops and toes from the side records, where DrawTogongSection stores them, so the
// chains follow the section as it was last drawn. The side chains, the top chain and the lifts
// gather in one child, which is merged at the end.
void CKsarDrawGen::DimTogongSection(CSkedra* pDom, LONG nSite, const CString& strKey, double dScaleText)
{
  const CEarthworkRefs refs = FindEarthworkSection(m_pDBDrawStd, nSite, strKey);
  // A missing section counts as 0 records, so the one test on n below covers both cases before the
  // reference is taken.
  const LONG n = refs.pSection ? static_cast<LONG>(refs.pSection->GetAnalysisSoilInfoSize()) : 0;
  if (!pDom || n == 0 || !IsUsableTextScale(dScaleText))
    return;
  CKsarTogongDanmyun& section = *refs.pSection;
  CSkedra child = MakeChild(m_pDBDrawStd, pDom, kDimEnv);
  if (dScaleText != 1.0)
    child.SetTextHeight(dScaleText * child.GetTextHeight(0));

  // Each side's levels from its toe up, on the side its wall faces.
  std::optional<CDPoint> reference;
  for (LONG i = 0; i < n; ++i)
  {
    const CKsarAnalysisSoilInfo* pSide = section.GetAnalysisSoilInfo(i);
    if (!pSide)
      continue;
    // The first record is on the left by definition, and each later one is on the left only if it
    // faces the same way. If record 0 is missing there is no reference, and the remaining sides go
    // to the right.
    const bool bLeft = i == 0 || (reference && SameFacing(pSide->m_ptSideDir, *reference));
    if (i == 0)
      reference = pSide->m_ptSideDir;
    child.SetDirection(bLeft ? "LEFT" : "RIGHT");
    CDoubleArray levels;
    double dUnused = 0.0;
    section.GetDimSoilStand(pSide->GetGUID(), levels, dUnused);
    // The chain starts at the wall's toe on row 1, and each DimLineTo below carries it on by one
    // length.
    child.DimMoveTo(pSide->m_ptWallBottom.x, pSide->m_ptWallBottom.y, 1, CString(), 0, 1, 0);
    for (INT_PTR j = 0; j + 1 < levels.GetSize(); ++j)
    {
      // Levels 0, 2000, 2000 and 5000 give the lengths 2000 and 3000. The repeated level gives 0
      // and is skipped, so no empty dimension appears.
      const double d = levels[j + 1] - levels[j];
      if (d > 0.0)
        child.DimLineTo(d, 1, CProgramSettingMng::Comma(d), 1);
    }
  }

  // Along the top: the span of the outer records' tops, or the existing ground's width.
  child.SetDirection("TOP");
  const CKsarAnalysisSoilInfo* pFirst = section.GetAnalysisSoilInfo(0);
  const CKsarAnalysisSoilInfo* pLast = section.GetAnalysisSoilInfo(n - 1);
  const CTwinVectorArray* pGround = section.GetTvArrGroundInfo(kExistingGround);
  // Tops at (0, 500) and (12000, 800) give a chain of 12000 that starts at (0, 800), level with
  // the higher top. With several records but the first or last one missing, neither branch applies
  // and there is no top chain.
  if (n > 1 && pFirst && pLast)
    TopChain(child, pFirst->m_ptWallTop.x, std::max(pFirst->m_ptWallTop.y, pLast->m_ptWallTop.y),
             std::fabs(pLast->m_ptWallTop.x - pFirst->m_ptWallTop.x));
  else if (n == 1 && pGround && pGround->GetSize() > 0)
    TopChain(child, pGround->GetXyLeft().x, pGround->GetXyTop().y, pGround->GetHorLength());

  // The earth symbols go straight to pDom through a child of their own, while the lifts are added
  // to this child and reach pDom with the merge below.
  DrawMivarBlockTogongTopographic(pDom, refs.pSite, &section);
  DrawClacTypeEarthWork(&child, nSite, strKey);
  Merge(pDom, child);
}

// Draws the boring log nearest in meaning to each outer side record: the first record's column at
// xLeft and the last record's at xRight. A side without a record or a log is passed over, and the
// other is still drawn.
void CKsarDrawGen::DrawTogongSection_Boring(CSkedra* pDom, LONG nSite, const CString& strKey, double xLeft,
                                            double xRight, double dScaleText)
{
  const CEarthworkRefs refs = FindEarthworkSection(m_pDBDrawStd, nSite, strKey);
  const LONG n = refs.pSection ? static_cast<LONG>(refs.pSection->GetAnalysisSoilInfoSize()) : 0;
  if (!pDom || n == 0 || !IsUsableTextScale(dScaleText) || !std::isfinite(xLeft) || !std::isfinite(xRight))
    return;
  CSkedra child = MakeChild(m_pDBDrawStd, pDom, kBoringEnv);
  child.SetCalcExtRect(nullptr, nullptr);
  // The guard works on the same option object that the symbol is built from, so it is set up
  // first. It stays in force until the method returns, and a scale of 1 needs none.
  std::optional<CScaleTextGuard> scale;
  if (dScaleText != 1.0)
    scale.emplace(m_pDBDrawStd->m_pPelmoOptionStd, dScaleText);
  const CConcSymbol symbol(m_pDBDrawStd->m_pPelmoOptionStd);
  // Each column is drawn at the child's origin and moved on its own, so the child is merged (and
  // emptied) before the next.
  const struct
  {
    const CKsarAnalysisSoilInfo* pSide;
    double x;
  } columns[] = {{refs.pSection->GetAnalysisSoilInfo(0), xLeft},
                 {n > 1 ? refs.pSection->GetAnalysisSoilInfo(n - 1) : nullptr, xRight}};
  // With a single record the second entry is null, so only the left column is drawn.
  for (const auto& column : columns)
  {
    if (!column.pSide)
      continue;
    // A ground level of 0 counts as not given, and the lookup then gets no level. Any other value
    // is passed in metres: 12500 mm becomes 12.5.
    const double G = column.pSide->m_dGroundLevel;
    const std::unique_ptr<CKsarGeologicColSec> pColumn = m_pDBDrawStd->m_pDataStd->GetGeoColSecInfo(
        column.pSide->m_vPos, 1, G != 0.0 ? std::optional<double>(G / kMmPerM) : std::nullopt);
    // pColumn is held to the end of the pass, so the log taken from it is used while its column
    // still exists.
    const CBoringDataEx* pLog = pColumn ? pColumn->GetBoringDataEx() : nullptr;
    if (!pLog)
      continue;
    symbol.DrawBoringSymbol(&child, pLog, pLog->m_dELTop, 0.0, 1.0, 1, 0.0, 1, CString(), child.Always(5.0),
                            1, 0, 0.0, 0, 0, 0);
    // The log's top level is in metres and the section in mm, so a top of 12.5 puts the column at
    // y = 12500.
    child.Move(column.x, pLog->m_dELTop * kMmPerM, 0.0);
    Merge(pDom, child);
  }
}
