// The deck figures of the drawing library: logged for tests, drawn nothing until the library is
// linked; the figure insertion of every deck chapter.
#include "Deck/Report/DeckFigures.h"

#include "Markup/XLFormatText.h"
#include "Skedra/Skedra.h"

namespace
{
std::vector<deck_figures::CFigureCall>* g_pLog = nullptr;

void Log(const char* szName, std::vector<double> numbers)
{
  if (g_pLog)
    g_pLog->push_back({szName, std::move(numbers)});
}

void AppendAll(std::vector<double>& out, const CDoubleArray& values)
{
  for (INT_PTR i = 0; i < values.GetSize(); ++i)
    out.push_back(values[i]);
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
  if (dTextHeight > 0)
    canvas.SetTextHeight(dTextHeight);
  return canvas;
}

void InsertFigure(CXLFormatText* pText, const CSkedra& canvas, LONG nRows)
{
  if (!pText)
    return;
  if (canvas.GetObjCount() > 0)
    pText->InsertSkedra(&canvas, nullptr, nRows, 14);
  else
    for (LONG i = 0; i < nRows; ++i)
      pText->AddFormatText("$h$n");
}

void DrawJuhyeungLoad(const CKsarCalcStd&, CSkedra&, double dSpan, double dDeadLoad, LONG nFlag)
{
  Log("DrawJuhyeungLoad", {dSpan, dDeadLoad, static_cast<double>(nFlag)});
}

void DrawJuhyeungLiveLoad(const CKsarCalcStd&, CSkedra&, double dGirderSpaceMm)
{
  Log("DrawJuhyeungLiveLoad", {dGirderSpaceMm});
}

void DrawBearingBeamLoad(const CKsarCalcStd&, CSkedra&, double dGirderSpaceMm, double dSpan, double dWeight)
{
  Log("DrawBearingBeamLoad", {dGirderSpaceMm, dSpan, dWeight});
}

void DrawBearingBeamMaxAxialLoad(const CKsarCalcStd&, CSkedra&, double dGirderSpaceMm, LONG nDirection)
{
  Log("DrawBearingBeamMaxAxialLoad", {dGirderSpaceMm, static_cast<double>(nDirection)});
}

void DrawPieceBracket(const CKsarCalcStd&, CSkedra&, LONG nBracket, const CDBMatBeam* pSection)
{
  Log("DrawPieceBracket", {static_cast<double>(nBracket), pSection ? 1.0 : 0.0});
}

void DrawBokgongMidPile_LiveLoad(const CKsarCalcStd&, CSkedra&, const CDoubleArray& spans,
                                 const CDoubleArray& reactions, double dLeadPos, LONG nDirection)
{
  std::vector<double> numbers;
  AppendAll(numbers, spans);
  AppendAll(numbers, reactions);
  numbers.push_back(dLeadPos);
  numbers.push_back(static_cast<double>(nDirection));
  Log("DrawBokgongMidPile_LiveLoad", std::move(numbers));
}

void DrawBokgongMidPile_MaxAxialLoad(const CKsarCalcStd&, CSkedra&, double dGirderSpaceMm,
                                     double dPileSpaceMm, LONG nDirection)
{
  Log("DrawBokgongMidPile_MaxAxialLoad", {dGirderSpaceMm, dPileSpaceMm, static_cast<double>(nDirection)});
}

void DrawDataBaseHSteel(const CKsarCalcStd&, CSkedra&, LONG nTable, LONG nRecord, const CString&,
                        LONG nReserved, LONG nScaleFlag)
{
  Log("DrawDataBaseHSteel", {static_cast<double>(nTable), static_cast<double>(nRecord),
                             static_cast<double>(nReserved), static_cast<double>(nScaleFlag)});
}

} // namespace deck_figures
