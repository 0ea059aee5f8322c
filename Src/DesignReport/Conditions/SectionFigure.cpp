// The section figure of the section assumptions.
#include "Conditions/OutDesignCondWriter.h"

#include "Generator/ReportFigure.h"
#include "Root/KsarOutDesignStd.h"

#include "Entry/DrawFrame.h"
#include "Entry/KsarDBDrawStd.h"
#include "Markup/XLFormatText.h"
#include "Sections/KsarDrawGen.h"
#include "Skedra/Skedra.h"

namespace
{
// Draws the cross section of one design section as a report figure, together with the borings and
// rock levels around it. InsertReportFigure gets the scales, the figure's size and a callback that
// does the drawing. The callback draws the section and its dimensions first, measures them, and
// then passes the widened left and right bounds on to the borings and the rock levels.
constexpr double kFigureScale = 200;
constexpr double kFigureLTScale = 100;
constexpr LONG kFigureRows = 18;
constexpr int kFigureColumns = 13;
constexpr double kBoringMargin = 1000; // beyond the section's extent, each side
constexpr LONG kSectionEnv = 40;
} // namespace

void COutDesignCondWriter::SetExcelSectionFigure(CXLFormatText* pText, LONG nDesignSec, LONG, LONG, LONG,
                                                 LONG) const
{
  if (!pText || !m_pStd->GetTempObj())
    return;
  const LONG nSite = m_pStd->m_nTmpObj;
  InsertReportFigure(*pText, *m_pStd, nSite, kFigureScale, kFigureLTScale, kFigureRows, kFigureColumns,
                     [&](CKsarDBDrawStd& entry, CSkedra& canvas)
                     {
                       CKsarDrawGen& gen = *entry.m_pDrawGen;
                       gen.DrawCrossSection(&canvas, nSite, nDesignSec);
                       KsarDraw::SelectEnv(&entry, &canvas, kSectionEnv);
                       gen.DimCrossSection(&canvas, nSite, nDesignSec);
                       canvas.SetCalcExtRect();
                       // Read after the dimensions and before the borings, so that the bounds
                       // follow from the section with its dimensions. An extent from -5000 to
                       // 15000 gives xLeft = -6000 and xRight = 16000.
                       const CDRect extent = canvas.GetExtRect();
                       const double xLeft = extent.left - kBoringMargin;
                       const double xRight = extent.right + kBoringMargin;
                       gen.DrawCrossSection_Boring(&canvas, nSite, nDesignSec, xLeft, xRight);
                       // The rock levels are drawn only under the site's rock switch.
                       gen.DrawCrossSection_Rock(&canvas, nSite, nDesignSec, xLeft, xRight);
                     });
  pText->AddText("$n");
}
