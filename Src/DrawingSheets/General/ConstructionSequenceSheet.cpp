// CKsarPageGeneral: the construction-sequence sheet (kind 11) of an analysed side: the side at the end
// of excavation and after each construction step, each block under the numbered list of its step's
// works.
#include "General/KsarPageGeneral.h"

#include "General/GeneralScales.h"
#include "Pages/BlockPlacement.h"
#include "Pages/KsarPageInfo.h"
#include "Pages/SheetFit.h"
#include "Set/KsarOutDrawStd.h"

#include "Construction/ConstructionRecords.h"
#include "Construction/ConstructionStep.h"
#include "Construction/KsarAnaysisConstruction.h"
#include "Entry/KsarDBDrawStd.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Sections/KsarDrawGen.h"
#include "Site/KsarObj.h"
#include "Skedra/Skedra.h"
#include "ZorazBorder.h"

#include <algorithm>
#include <vector>

namespace
{

constexpr LONG kScaleKindConOrder = 11;
// The first block's offset (paper mm), the gaps between blocks and rows, and the title's height below
// the sheet's top.
constexpr double kFirstX = 50.0, kFirstY = 230.0;
constexpr double kFirstGap = 50.0, kBlockGap = 25.0, kRowGap = 30.0;
constexpr double kTitleDrop = 50.0;
constexpr LONG kTitleId = 12101;
constexpr LONG kFirstBlockId = 10401;
// The list's text height and its distances above the figure (paper mm).
constexpr double kListTextHeight = 10.0;
constexpr double kListRise = 10.0, kListGap = 5.0;

// The blocks keep this gap (paper mm) to the frame, the title block and the sheet title's bubble.
constexpr double kFrameGap = 3.0;
constexpr double kTitleBubbleDrop = 10.0;

// The largest number of orders of the model's steps.
LONG LargestOrderCount(const CKsarAnaysisConstruction& model)
{
  LONG m = 0;
  for (LONG i = 0; i < model.GetStepSize(); ++i)
    if (const CConstructionStep* pStep = model.GetStep(i))
      m = std::max(m, pStep->GetOrderaSize());
  return m;
}

} // namespace

CDRect CKsarPageGeneral::DrawConstructionStage(CSkedra* pDom, LONG k, LONG nStep, LONG nOrder, LONG nNumber)
{
  CKsarOutDrawStd* pSet = GetSet();
  CKsarObj* pSite = GetSite();
  if (!pDom || !pSet || !pSite)
    return CDRect();
  GetScaleByKind(kScaleKindConOrder);
  const CKsarAnaysisConstruction* pModel = pSite->GetConstructionByEla(k);
  if (!pSite->GetAnalysisByElas(k) || !pSite->GetSoilElasticAnalySis(k) || !pModel)
    return CDRect();
  CSkedra R(pDom);
  R.SetTextHeight(kListTextHeight);
  const double u = R.GetScaleDim();
  CKsarDBDrawStd std(pSet->m_pPelmoOptionStd, pSet->m_pDataStd, pSet->m_pDBDataStd, m_nTemp, 1, 1, 1);
  std.m_pDrawGen->DrawBackAnalysisSection(&R, m_nTemp, k, nStep, nOrder);
  MoveLowerLeftToOrigin(R);
  R.SetCalcExtRect();
  const CDRect E = R.GetExtRect();
  const double W = E.right - E.left;
  const double H = E.bottom - E.top;

  // The list: the excavation line, or the step's works, padded with empty lines to the longest step.
  const LONG M = LargestOrderCount(*pModel);
  const bool bFirst = nStep == -1 && nOrder == -1;
  std::vector<CString> lines;
  if (bFirst)
    lines.push_back("1. 굴착단계");
  else if (const CConstructionStep* pStep = pModel->GetStep(nStep))
  {
    for (LONG j = 0; j < pStep->GetOrderaSize(); ++j)
      if (const CConstructionOrder* pOrder = pStep->GetOrder(j))
        lines.push_back(pOrder->m_strName);
  }
  while (static_cast<LONG>(lines.size()) < M)
    lines.push_back(CString());
  const double t = R.GetTextHeight(1);
  const std::size_t n = lines.size();
  for (std::size_t i = 0; i < n; ++i)
  {
    CString text;
    if (i > 0)
      text.Format("    %s", lines[i].GetString());
    else if (bFirst)
      text = lines[i];
    else
      text.Format("%d. %s", static_cast<int>(nNumber), lines[i].GetString());
    R.TextOut(W / 2.0, t * static_cast<double>(n - i) + kListGap * u + H + kListRise * u, text);
  }
  if (bFirst && n > 0)
    R.TextOut(W / 2.0, H + kListRise * u, lines.back());
  *pDom << R;
  return E;
}

void CKsarPageGeneral::DrawConstructionSheet(CSkedra& sheet, const CKsarPageInfo& info)
{
  CKsarObj* pSite = GetSite();
  const LONG k = info.m_nIndex;
  const CKsarAnaysisConstruction* pModel = pSite ? pSite->GetConstructionByEla(k) : nullptr;
  const CKsarMapSoilAnalysis* pSection = pSite ? pSite->GetAnalysisByElas(k) : nullptr;
  const CKsarSoilElasticAnalySis* pInput = pSite ? pSite->GetSoilElasticAnalySis(k) : nullptr;
  if (!pModel || !pSection || !pInput)
    return;
  CKsarOutDrawStd& set = *GetSet();
  const double S = m_dSheetScale;
  const double s0 = GetScaleByKind(kScaleKindConOrder);
  // The step blocks fill the first row up to half the model's steps and orders, then a second row.
  const LONG nHalf = pSection->GetDanmyun()->GetTotalStepAndOrder(pSite->GetAnalysisSoilInfoIndex(k)) / 2;
  LONG nSteps = 0;
  for (LONG i = 0; i < pModel->GetStepSize(); ++i)
    nSteps += pModel->GetStep(i) ? 1 : 0;
  const LONG nFirstRow = nHalf > 0 ? std::min(nSteps, nHalf) : nSteps;
  const LONG nSecondRow = nSteps - nFirstRow;
  // The blocks' grid in paper mm at the blocks' scale c: as wide as the first figure, and a row as high
  // as the first block with its list, so the lists of the second row stay clear of the figures above.
  const auto grid = [&](double c)
  {
    CSkedra block = NewPieceCanvas(sheet, c);
    const CDRect e = DrawConstructionStage(&block, k, -1, -1, 1);
    block.SetCalcExtRect();
    const CDRect whole = block.GetExtRect();
    return CDPoint((e.right - e.left) / c, (whole.bottom - whole.top) / c);
  };
  // The blocks' scale: the configured one when the rows fit inside the frame, below the sheet title
  // and clear of the title block, else the first larger standard scale at which they do.
  const double W = SheetWidth(), H = SheetHeight();
  const double s =
      StepUpToFit(s0,
                  [&](double c)
                  {
                    const CDPoint g = grid(c);
                    const double right = W - kZorazFrameMargin - kFrameGap;
                    const double firstRight = kFirstX + g.x + (nFirstRow > 0 ? kFirstGap - kBlockGap : 0.0) +
                                              static_cast<double>(nFirstRow) * (kBlockGap + g.x);
                    if (kFirstY + g.y > H - kTitleDrop - kTitleBubbleDrop || firstRight > right)
                      return false;
                    if (nSecondRow == 0)
                      return true;
                    const double bottom = kFirstY - kRowGap - g.y;
                    const double secondRight =
                        kFirstX + static_cast<double>(nSecondRow) * (kBlockGap + g.x) - kBlockGap;
                    const double limit =
                        bottom < kZorazTitleBlockTop + kFrameGap ? kZorazTitleBlockLeft - kFrameGap : right;
                    return bottom >= kZorazFrameMargin + kFrameGap && secondRight <= limit;
                  });
  CString title;
  title.Format("시공순서도-%s", pInput->m_strName.GetString());
  CSkedra titleCanvas = NewPieceCanvas(sheet, S);
  PlaceSheetTitle(set, sheet, titleCanvas, title, s, 1, CDPoint(W / 2.0, H - kTitleDrop), S, kTitleId,
                  "시공순서도");

  CSkedra first = NewPieceCanvas(sheet, s);
  const CDRect e0 = DrawConstructionStage(&first, k, -1, -1, 1);
  CString name;
  name.Format("%d. 굴착완료", 1);
  const CDRect placed =
      PlaceSheetPiece(set, sheet, first, s, S, CDPoint(kFirstX, kFirstY), kFirstBlockId, name);
  const double w0 = (e0.right - e0.left) / s;
  const double h0 = (placed.bottom - placed.top) / S;

  double x = kFirstX + kFirstGap + w0;
  double y = kFirstY;
  LONG id = kFirstBlockId + 1;
  LONG nPlaced = 0;
  for (LONG i = 0; i < pModel->GetStepSize(); ++i)
  {
    if (!pModel->GetStep(i))
      continue;
    const LONG nNumber = id - (kFirstBlockId - 1);
    // The whole step, so the figure shows every work its list names.
    CSkedra block = NewPieceCanvas(sheet, s);
    DrawConstructionStage(&block, k, i, -1, nNumber);
    set.ChangeSeperateLayer(&block);
    name.Format("STEP%2d", static_cast<int>(nNumber));
    PlaceSheetPiece(set, sheet, block, s, S, CDPoint(x, y), id++, name);
    x += kBlockGap + w0;
    if (++nPlaced == nHalf)
    {
      x = kFirstX;
      y -= kRowGap + h0;
    }
  }
}
