/*
 * Walks the sites and, within each, its analysis inputs in index order, building one runner per
 * site and reporting a side before the next one starts. The runner is given a callback for deck
 * paths, so the document's path is looked up on each request.
 */
#include "ExcavationStage/ExcavationRunEverySide.h"

#include "InputDocument.h"
#include "KsarInputStd.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"

CExcavationAnalysisRunner MakeSiteExcavationRunner(CKsarInputStd& input, LONG nSite, CKsarCalcStd& calc)
{
  CKsarDataStd& root = *input.GetDataStd();
  CKsarObj* pSite = root.GetTempObj(nSite);
  auto deckPathOf = [&input, pSite](LONG g)
  {
    const IInputDocument* pDoc = input.GetDocument();
    if (!pDoc || pDoc->GetPathName().IsEmpty() || !pSite)
      return CString();
    return input.GetFemFileName(pSite, pSite->GetIdxAnalysis(pSite->GetAnalysisByElas(g)),
                                pSite->GetAnalysisSoilInfoIndex(g), FALSE);
  };
  return CExcavationAnalysisRunner(root, nSite, calc, deckPathOf);
}

void RunEveryExcavationSide(CKsarInputStd& input, CKsarCalcStd& calc, const ExcavationSideRan& fnRan)
{
  CKsarDataStd& root = *input.GetDataStd();
  for (LONG s = 0; s < root.GetTempObjSize(); ++s)
  {
    CKsarObj& site = *root.GetTempObj(s);
    // The road without a window is through the engine, not through listings the user picks.
    site.m_bUseDavor = TRUE;
    CExcavationAnalysisRunner runner = MakeSiteExcavationRunner(input, s, calc);
    // The first index without an input ends the site, so the inputs must be numbered without gaps
    // from 0.
    for (LONG g = 0; site.GetSoilElasticAnalySis(g); ++g)
      fnRan(site, g, runner.RunOptimised(g, FALSE, 0, TRUE));
  }
}
