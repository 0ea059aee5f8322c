// The verdict line of a check: the allowable, the relation sign, the acting value and the verdict
// in its colour, the sign and the verdict from the check's judge.
#pragma once

#include "String.h"
#include "Types.h"

class CCalcJudge;
class CXLFormatText;

struct CVerdictLine
{
  // The labels with their cells up to the "=" ("fba$m+02$c", "fc$m+01").
  CString strAllowLabel;
  double dAllow = 0;
  int nAllowDecimals = 3;
  CString strActingLabel;
  double dActing = 0;
  int nActingDecimals = 3;
  CString strUnit;      // of both values
  int nActingCells = 2; // the cells the acting value spans (3 for values that need the room)
};

// "<allowable> = a unit  sign  <acting> = b unit    verdict", a and b with their decimals, the
// verdict in the passing or failing colour (CCalcJudge::GetColour).
void WriteVerdictLine(CXLFormatText& text, const CVerdictLine& line, const CCalcJudge& judge, BOOL bPass);
