// A figure of the report: drawn on a fresh canvas through a drawing entry object made for it over
// the report's project, then placed over rows × columns of the sheet.
#pragma once

#include "Types.h"

#include <functional>

class CKsarDBDrawStd;
class CKsarFigureCallLog;
class CKsarOutDesignStd;
class CSkedra;
class CXLFormatText;

// The canvas has the scale and, when dLTScale > 0, the line-type scale; the entry object's current
// site is nObj (-1: none, for figures that take their site as an argument); pLog, when given,
// records the figures' calls (tests).
void InsertReportFigure(CXLFormatText& text, const CKsarOutDesignStd& std, LONG nObj, double dScale,
                        double dLTScale, LONG nRows, int nColumns,
                        const std::function<void(CKsarDBDrawStd&, CSkedra&)>& fnDraw,
                        CKsarFigureCallLog* pLog = nullptr);
