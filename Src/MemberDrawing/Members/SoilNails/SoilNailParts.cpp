// The parts the soil nail figures share.
#include "Members/SoilNails/SoilNailParts.h"

#include "Members/KsarDrawDBData.h"

#include "Entry/DrawFrame.h"
#include "Entry/FigureCallLog.h"
#include "Entry/KsarDBDrawStd.h"

#include "Catalogue/KsarDBDefault.h"
#include "Plane/LineMatch.h"
#include "Records/Anchor/KsarDBRockBolt.h"

namespace KsarDraw
{

const CKsarDBSoilNail* FindSoilNail(const CKsarDBDrawStd* pStd, LONG nNail)
{
  const CKsarDBDefault* pCatalogue = pStd ? pStd->GetDBDefault() : nullptr;
  return pCatalogue && nNail >= 0 ? pCatalogue->GetSoilNail(nNail) : nullptr;
}

void LogNailBoltCall(const CKsarDBDrawStd* pStd, const char* pszName, std::vector<double> numbers)
{
  if (pStd && pStd->m_pFigureLog)
    pStd->m_pFigureLog->Record({pszName, std::move(numbers), {}});
}

void DrawThreadLine(CSkedra& F, const CDPoint& from, const CDPoint& dir, const CDPoint& lowA,
                    const CDPoint& lowB)
{
  CDPoint end;
  if (GetXyMatchSegAndLine(lowA, lowB, from, dir, &end))
    F.LineTo(from, end, -1);
}

void DrawSocketEntry(CKsarDrawDBData& self, const CKsarDBDrawStd* pStd, CSkedra& F, const CSideFrame& f,
                     double s, double d)
{
  const double b = kBandFactor * d;
  SelectEnv(pStd, &F, 44);
  F.LineTo(f.Point(s, b), f.Point(s + kSocketEntry, b), -1);
  F.LineTo(f.Point(s, -b), f.Point(s + kSocketEntry, -b), -1);
  F.LineTo(f.Point(s + kSocketEntry, b), f.Point(s + kSocketEntry, -b), -1);
  SelectEnv(pStd, &F, 57);
  self.DrawSoilNailSocket(&F, f.Point(s, 0.0), f.u);
}

void DrawSocketExit(const CKsarDBDrawStd* pStd, CSkedra& F, const CSideFrame& f, double s, double d)
{
  const double b = kBandFactor * d;
  SelectEnv(pStd, &F, 44);
  F.LineTo(f.Point(s + kSocketExit, b), f.Point(s + kSocketExit, -b), -1);
  for (const double t : {b, -b})
    F.LineTo(f.Point(s + kSocketExit, t), f.Point(s + kSocketLength, t), -1);
  for (const double t : {b, -b})
    F.LineTo(f.Point(s + kSocketLength, t), f.Point(s + kSocketPitch, t), -1);
}

} // namespace KsarDraw
