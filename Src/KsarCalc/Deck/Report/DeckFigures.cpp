// The deck figures of the drawing library, each call also logged for tests; the figure insertion of
// every deck chapter.
#include "Deck/Report/DeckFigures.h"

#include "Driver/KsarCalcStd.h"

#include "Catalogue/DrawKsarDBGeneral.h"
#include "Entry/KsarDBDrawStd.h"
#include "Sections/KsarDrawGen.h"

#include "Markup/XLFormatText.h"
#include "Skedra/Skedra.h"

namespace
{
// Shared by every function here and used without a lock. Whoever sets it must call
// SetTestLog(nullptr) before the vector is destroyed, because Log appends through the pointer with
// no test but for null.
std::vector<deck_figures::CFigureCall>* g_pLog = nullptr;

void Log(const char* szName, std::vector<double> numbers)
{
  if (g_pLog)
    g_pLog->push_back({szName, std::move(numbers)});
}

// Copies the values in order behind what is already in out; an empty array adds nothing.
void AppendAll(std::vector<double>& out, const CDoubleArray& values)
{
  for (INT_PTR i = 0; i < values.GetSize(); ++i)
    out.push_back(values[i]);
}

// The drawing entry object of one figure: the writers' drawing option and the calculation's project.
CKsarDBDrawStd DrawStd(const CKsarCalcStd& calc)
{
  // Returned by value: in the calls below the temporary lives until the end of the full
  // expression, so its m_pDrawGen can be used within that one statement but must not be kept.
  return CKsarDBDrawStd(calc.m_pDrawOptionStd, calc.m_pDataStd, -1, 1, 0, 1);
}
} // namespace

namespace deck_figures
{

void SetTestLog(std::vector<CFigureCall>* pLog)
{
  g_pLog = pLog;
}

CSkedra NewCanvas(double dScaleDim, double dTextHeight)
{
  CSkedra canvas;
  canvas.SetCWnd(nullptr); // the driver has no window: the canvas measures its texts itself
  canvas.SetScaleDim(dScaleDim);
  // Zero or a negative height leaves the height the canvas already has.
  if (dTextHeight > 0)
    canvas.SetTextHeight(dTextHeight);
  return canvas;
}

void InsertFigure(CXLFormatText* pText, const CSkedra& canvas, LONG nRows)
{
  if (!pText)
    return;
  // Both branches must take up the same nRows. The empty one writes one line per row, nine for
  // nRows 9 and none for zero or less.
  if (canvas.GetObjCount() > 0)
    pText->InsertSkedra(&canvas, nullptr, nRows, 14);
  else
    for (LONG i = 0; i < nRows; ++i)
      pText->AddFormatText("$h$n");
}

void DrawJuhyeungLoad(const CKsarCalcStd& calc, CSkedra& canvas, double dSpan, double dDeadLoad, LONG nFlag)
{
  // Logged before drawing, so the call is recorded whatever the routine puts on the canvas. The
  // log holds doubles alone, hence the cast of the flag.
  Log("DrawJuhyeungLoad", {dSpan, dDeadLoad, static_cast<double>(nFlag)});
  DrawStd(calc).m_pDrawGen->DrawJuhyeungLoad(&canvas, dSpan, dDeadLoad, nFlag);
}

void DrawJuhyeungLiveLoad(const CKsarCalcStd& calc, CSkedra& canvas, double dGirderSpaceMm)
{
  Log("DrawJuhyeungLiveLoad", {dGirderSpaceMm});
  DrawStd(calc).m_pDrawGen->DrawJuhyeungLiveLoad(&canvas, dGirderSpaceMm);
}

void DrawBearingBeamLoad(const CKsarCalcStd& calc, CSkedra& canvas, double dGirderSpaceMm, double dSpan,
                         double dWeight)
{
  Log("DrawBearingBeamLoad", {dGirderSpaceMm, dSpan, dWeight});
  DrawStd(calc).m_pDrawGen->DrawBearingBeamLoad(&canvas, dGirderSpaceMm, dSpan, dWeight);
}

void DrawBearingBeamMaxAxialLoad(const CKsarCalcStd& calc, CSkedra& canvas, double dGirderSpaceMm,
                                 LONG nDirection)
{
  Log("DrawBearingBeamMaxAxialLoad", {dGirderSpaceMm, static_cast<double>(nDirection)});
  DrawStd(calc).m_pDrawGen->DrawBearingBeamMaxAxialLoad(&canvas, dGirderSpaceMm, nDirection);
}

void DrawPieceBracket(const CKsarCalcStd& calc, CSkedra& canvas, LONG nBracket, const CDBMatBeam* pSection)
{
  // The section is logged as present (1) or absent (0), since a pointer value would differ from
  // run to run. The bearing-beam chapter passes bracket −1 when it finds no bearing, and that
  // number is logged and handed on unchanged.
  Log("DrawPieceBracket", {static_cast<double>(nBracket), pSection ? 1.0 : 0.0});
  DrawStd(calc).m_pDrawGen->DrawPieceBracket(&canvas, nBracket, pSection);
}

void DrawBokgongMidPile_LiveLoad(const CKsarCalcStd& calc, CSkedra& canvas, const CDoubleArray& spans,
                                 const CDoubleArray& reactions, double dLeadPos, LONG nDirection)
{
  // The arrays are flattened into one list: three spans, four reactions, the leading wheel and the
  // direction make nine numbers in that order.
  std::vector<double> numbers;
  AppendAll(numbers, spans);
  AppendAll(numbers, reactions);
  numbers.push_back(dLeadPos);
  numbers.push_back(static_cast<double>(nDirection));
  Log("DrawBokgongMidPile_LiveLoad", std::move(numbers));
  DrawStd(calc).m_pDrawGen->DrawBokgongMidPile_LiveLoad(&canvas, spans, reactions, dLeadPos, nDirection);
}

void DrawBokgongMidPile_MaxAxialLoad(const CKsarCalcStd& calc, CSkedra& canvas, double dGirderSpaceMm,
                                     double dPileSpaceMm, LONG nDirection)
{
  Log("DrawBokgongMidPile_MaxAxialLoad", {dGirderSpaceMm, dPileSpaceMm, static_cast<double>(nDirection)});
  DrawStd(calc).m_pDrawGen->DrawBokgongMidPile_MaxAxialLoad(&canvas, dGirderSpaceMm, dPileSpaceMm,
                                                            nDirection);
}

void DrawDataBaseHSteel(const CKsarCalcStd& calc, CSkedra& canvas, LONG nTable, LONG nRecord,
                        const CString& strName, LONG nReserved, LONG nScaleFlag)
{
  // The log entry holds the four numbers; strName goes to the drawing routine alone.
  Log("DrawDataBaseHSteel", {static_cast<double>(nTable), static_cast<double>(nRecord),
                             static_cast<double>(nReserved), static_cast<double>(nScaleFlag)});
  DrawStd(calc).m_pDrawDBGeneral->DrawDataBaseHSteel(&canvas, nTable, nRecord, strName, nReserved,
                                                     nScaleFlag);
}

} // namespace deck_figures
