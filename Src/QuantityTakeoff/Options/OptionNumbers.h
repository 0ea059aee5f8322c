// The number fields of the quantity option pages: shown with the page's decimals, read back only when
// the whole text is a number ("숫자를 입력하십시오."), a whole number where the field counts
// ("정수를 입력하십시오.") and not below 0 where a negative value means nothing ("%s: 0 이상의 값을
// 입력하십시오." naming the field). A refused field keeps its text and the focus, and the variable
// keeps its value.
#pragma once

#include "String.h"
#include "Types.h"

class CDataExchange;

enum class EOptSign : int
{
  Any = 0,
  NotNegative = 1,
};

// Shown with nDecimals decimals ("%.nf"); pszLabel names the field.
void DDX_OptNumber(CDataExchange* pDX, int nIDC, double& value, int nDecimals,
                   EOptSign sign = EOptSign::NotNegative, const char* pszLabel = "");
void DDX_OptWhole(CDataExchange* pDX, int nIDC, LONG& value, EOptSign sign = EOptSign::NotNegative,
                  const char* pszLabel = "");
