// The section figure of a result diagram: the wall, the excavation line of the step, and the
// supports, slabs and walls present at the step, the failing supports marked "N.G".
#include "Fem/KsarSectionFem.h"

#include "Figure/FigureContext.h"

#include "Davor/StepDataDAVOR.h"
#include "Excav/StepDataEXCAV.h"
#include "Model/ModelData.h"
#include "Model/TDM_Manager.h"
#include "QnBaseDrawStd.h"
#include "Skedra/Skedra.h"
#include "SymbolBlocks.h"
#include "Values/DRect.h"
#include "Units/AngleUnits.h"
#include "Units/LengthUnits.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace
{
// The construction kinds of a stage.
constexpr LONG kKindStrut = 0;
constexpr LONG kKindAnchor = 1;
constexpr LONG kKindSlab = 2;
constexpr LONG kKindWall = 3;
// Each raker is tilted by this fixed angle, whereas anchors are turned by the angle in their own
// record.
constexpr double kRakerTurn = ToRadianPiFirst(20.0);

using CElement = std::pair<LONG, LONG>; // (kind, 1-based number in the model's list of the kind)

// The ordinal of strut-list entry nEntry among the entries of its own kind (struts or rakers).
LONG OrdinalInKind(const CTDM_Manager& result, LONG nEntry)
{
  // For kinds 0, 1, 0, 1 the entry at index 3 gets ordinal 1, as one raker stands before it. The
  // caller must pass a valid index.
  LONG n = 0;
  for (LONG i = 0; i < nEntry; ++i)
    if (result.m_arrStrut[i]->m_nKind == result.m_arrStrut[nEntry]->m_nKind)
      ++n;
  return n;
}

// The figure's text height after an enlarged mode's fixed one (the report's diagrams at its printed
// width: kEnlargedTextFactor prints 2 mm high).
void EnlargedText(CSkedra& canvas, BOOL bEnlarge, double dFactor)
{
  if (bEnlarge)
    canvas.SetTextHeight(50 / canvas.GetScaleDim() * dFactor);
}
} // namespace

// Replays the stages up to nStep. Supports built by earlier steps are drawn again unless removed
// since, while the excavation line is drawn for nStep alone.
void CKsarSectionFem::DrawSectionFem(CSkedra* pDom, LONG nStep, LONG /*nColumn*/, BOOL bEnlarge,
                                     BOOL bConstruct)
{
  const CFigureContext ctx(m_pCalcStd, bConstruct);
  if (!pDom || !ctx.pResult)
    return;
  const CTDM_Manager& result = *ctx.pResult;
  const double rY = GetRateDrawingY(bConstruct) * CFigureContext::Enlarge(bEnlarge);
  // W is a quarter of the drawn wall height, which is 1000 × rY × depth. Lengths along x are
  // fractions of W, so the figure keeps its proportions when the depth or the rate changes.
  const double W = rY * ctx.dModelDepth * 250;
  CSkedra fig(pDom);
  CSkedra member(pDom);
  ctx.SetEnv(fig, 4);
  ctx.SetEnv(member, 4);

  fig.PMoveTo(0, 0, 10, 0, 0);
  fig.PLineTo(0, -kMmPerM * rY * ctx.dModelDepth, 10);
  fig.PLineEnd();
  *pDom << fig;
  EnlargedText(fig, bEnlarge, kEnlargedTextFactor);
  // Read after the enlarged height is set, so that the label offsets grow with the text.
  const double h = fig.GetTextHeight(1);
  const double dMark = fig.GetScaleDim() * 2 / 3;

  // Takes z in metres, positive downward. The line is placed at the scaled depth but the label
  // prints z itself.
  const auto excavation = [&](double z)
  {
    const double y = -z * rY * kMmPerM;
    fig.LineTo(0, y, -W, y, 1);
    CString strText;
    strText.Format("굴착깊이 : %.3f m", z);
    fig.TextOut(-W / 2, y + h / 2, strText);
    CQnBaseDrawStd::InsertMivarBlock(&fig, kBlockEarth, CDPoint(-0.8 * W, y), dMark, 0, 0, ctx.pOption);
    *pDom << fig;
  };

  // Results of a solver other than DAVOR show only the wall and the excavation line.
  if (result.m_nSolver != CTDM_Manager::kSolverDavor)
  {
    // The depth is stored negative downward here, and fabs gives the positive depth the lambda
    // expects.
    if (nStep >= 0 && nStep < result.m_arrStepEXCAV.GetSize())
      excavation(std::fabs(result.m_arrStepEXCAV[nStep]->m_dExcavation));
    *pDom << fig;
    return;
  }

  const LONG nSteps = static_cast<LONG>(result.m_arrStepDAVOR.GetSize());
  // Without steps or with a negative nStep this is below 0 and neither loop runs. An nStep past
  // the end replays all steps but draws no excavation line, since no s equals it.
  const LONG nLast = std::min(nStep, nSteps - 1);
  // The elements removed by the drawn step or before it.
  std::vector<CElement> arrRemoved;
  // Removals are gathered in a pass of their own because an element is built before it is removed.
  // One built in step 2 and removed in step 5 is drawn at nStep 4 and left out at nStep 5.
  for (LONG s = 0; s <= nLast; ++s)
  {
    const CStepData_DAVOR& step = *result.m_arrStepDAVOR[s];
    if (step.IsFlag(DavorCard::Remove))
      for (int j = 0; j < CStepData_DAVOR::SUPPORT_ENTRIES; ++j)
        arrRemoved.emplace_back(step.m_nRemoveKind[j], step.m_nRemoveNumber[j]);
  }
  const auto isRemoved = [&](const CElement& e)
  { return std::find(arrRemoved.begin(), arrRemoved.end(), e) != arrRemoved.end(); };

  for (LONG s = 0; s <= nLast; ++s)
  {
    const CStepData_DAVOR& step = *result.m_arrStepDAVOR[s];
    const BOOL bDrawn = s == nStep;
    if (bDrawn && step.IsFlag(DavorCard::Excavation))
      excavation(step.m_dExcavation);
    if (step.IsFlag(DavorCard::Construction))
    {
      // A construction step shows the excavation reached by the step before it, so the first step
      // has none to show.
      if (bDrawn && s > 0)
        excavation(result.m_arrStepDAVOR[s - 1]->m_dExcavation);
      const bool bGone = isRemoved(CElement(step.m_nConstructKind[0], step.m_nConstructNumber[0]));
      // A number of -1 ends the list of entries.
      for (int j = 0; !bGone && j < CStepData_DAVOR::SUPPORT_ENTRIES && step.m_nConstructNumber[j] != -1; ++j)
      {
        const LONG nKind = step.m_nConstructKind[j];
        const LONG nNumber = step.m_nConstructNumber[j];
        // Numbers start at 1, so the range is tested before 1 is subtracted; a number outside the
        // list draws nothing.
        if (nKind == kKindStrut && nNumber >= 1 && nNumber <= result.m_arrStrut.GetSize())
        {
          const CModelData_Strut& strut = *result.m_arrStrut[nNumber - 1];
          const BOOL bRaker = strut.m_nKind == 1;
          // nNumber counts struts and rakers together, but the verdicts count within one kind. In
          // a list of strut, raker, strut, number 3 is the strut of ordinal 1.
          const LONG nOrdinal = OrdinalInKind(result, nNumber - 1);
          BOOL bOk = TRUE; // the report's enlarged sheet marks nothing
          // A strut whose m_nFlag is not 0 is never looked up and stays unmarked.
          if (!bEnlarge)
            bOk = bRaker ? IsRakerOk(nOrdinal) : (strut.m_nFlag == 0 ? IsStrutOk(nOrdinal) : TRUE);
          const double y = -strut.m_dValue1 * rY * kMmPerM;
          fig.LineTo(0, y, -0.85 * W, y, 2);
          fig.RectSolid(-75, y + 75, 75, y - 75, 20, 1);
          CString strText;
          strText.Format("%d단 %s", static_cast<int>(nNumber), bRaker ? "RAKER" : "STRUT");
          fig.TextOut(-0.425 * W, y + h / 2, strText);
          strText.Format("%.3f m", strut.m_dValue1);
          fig.TextOut(-0.425 * W, y - 1.4 * h, strText);
          if (!bOk)
            DrawNG(&fig, CDRect(580 - 0.85 * W, y + 2 * h, 580 - 0.425 * W, y - 2 * h));
          // Turned after its line, texts and mark are drawn, about the point where it meets the
          // wall.
          if (bRaker)
            fig.Rotate(kRakerTurn, 0, y);
          *pDom << fig;
        }
        else if (nKind == kKindAnchor && nNumber >= 1 && nNumber <= result.m_arrAnchor.GetSize())
        {
          const CModelData_Anchor& anchor = *result.m_arrAnchor[nNumber - 1];
          static const char* const kNames[] = {"ANCHOR", "ROCKBOLT", "TIECABLE", "SOILNAIL"};
          BOOL bOk = TRUE;
          if (!bEnlarge)
          {
            switch (anchor.m_nKind)
            {
            case 0:
              bOk = IsAnchorOk(anchor.m_strName);
              break;
            case 1:
              bOk = IsRockBoltOk(anchor.m_strName);
              break;
            case 2:
              bOk = IsTieOk(anchor.m_strName);
              break;
            default:
              break; // soil nails are not marked
            }
          }
          const double y = -anchor.m_dValue1 * rY * kMmPerM;
          // Anchors run to positive x, opposite to the struts and the excavation line.
          fig.LineTo(0, y, 0.85 * W, y, 2);
          fig.Circle(0, y, 75);
          CString strText;
          // The kind is tested before it indexes kNames; one outside 0 to 3 is labelled ANCHOR.
          strText.Format("%d단 %s", static_cast<int>(nNumber),
                         anchor.m_nKind >= 0 && anchor.m_nKind <= 3 ? kNames[anchor.m_nKind] : "ANCHOR");
          fig.TextOut(0.425 * W, y + h / 2, strText);
          strText.Format("%.3f m", anchor.m_dValue1);
          fig.TextOut(0.425 * W, y - 1.4 * h, strText);
          if (!bOk)
            DrawNG(&fig, CDRect(0.425 * W - 580, y + 2 * h, 0.85 * W - 580, y - 2 * h));
          // The sign is opposite to the raker's because the anchor leaves the wall on the other
          // side, so for a positive angle both far ends tip the same way.
          fig.Rotate(ToRadianPiFirst(-anchor.m_dValue3), 0, y);
          *pDom << fig;
        }
        else if ((nKind == kKindSlab || nKind == kKindWall) && j < 3)
        {
          double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
          if (nKind == kKindSlab && nNumber >= 1 && nNumber <= result.m_arrSlab.GetSize())
          {
            const CModelData_Slab& slab = *result.m_arrSlab[nNumber - 1];
            x2 = -0.85 * W;
            y1 = -slab.m_dValue1 * rY * kMmPerM;
            // A slab's second value is measured from its first: 4 and 0.5 span 4 to 4.5 m. A
            // wall's two values are both depths.
            y2 = y1 - slab.m_dValue2 * rY * kMmPerM;
          }
          else if (nKind == kKindWall && nNumber >= 1 && nNumber <= result.m_arrWall.GetSize())
          {
            const CModelData_Wall& wall = *result.m_arrWall[nNumber - 1];
            x2 = -500 * rY;
            y1 = wall.m_dValue1 * rY * -1000;
            y2 = wall.m_dValue2 * rY * -1000;
          }
          else
            continue;
          member.LineTo(x1, y1, x2, y1, 8);
          member.LineTo(x2, y1, x2, y2, 8);
          member.LineTo(x2, y2, x1, y2, 8);
          member.LineTo(x1, y2, x1, y1, 8);
          member.HatchRect(x1, y1, x2, y1, x2, y2, x1, y2, "KHAT02", 100);
          *pDom << member;
        }
      }
    }
    // A removal step, like a construction step, shows the depth of the step before it.
    if (bDrawn && s > 0 && step.IsFlag(DavorCard::Remove))
      excavation(result.m_arrStepDAVOR[s - 1]->m_dExcavation);
  }
  *pDom << fig;
}
