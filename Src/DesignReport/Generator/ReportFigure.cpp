// The report's figure placement.
#include "Generator/ReportFigure.h"

#include "Root/KsarOutDesignStd.h"

#include "Entry/KsarDBDrawStd.h"
#include "Markup/XLFormatText.h"
#include "Skedra/Skedra.h"

// Runs the caller's draw callback against a local canvas and hands the finished canvas to the
// sheet text. Both scales are set before the callback draws, and the inner block ends the entry
// object's life before the canvas is inserted.
void InsertReportFigure(CXLFormatText& text, const CKsarOutDesignStd& std, LONG nObj, double dScale,
                        double dLTScale, LONG nRows, int nColumns,
                        const std::function<void(CKsarDBDrawStd&, CSkedra&)>& fnDraw, CKsarFigureCallLog* pLog)
{
  CSkedra canvas;
  canvas.SetCWnd(nullptr);
  canvas.SetScaleDim(dScale);
  if (dLTScale > 0)
    canvas.SetLTScale(dLTScale);
  {
    CKsarDBDrawStd entry(std.m_pOptionStd, std.m_pDataStd, std.m_pDBDataStd, nObj, 1, 0, 1);
    entry.m_pFigureLog = pLog;
    fnDraw(entry, canvas);
  }
  text.InsertSkedra(&canvas, nullptr, nRows, nColumns);
}
