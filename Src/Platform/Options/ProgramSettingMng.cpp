// CProgramSettingMng: the drawings' number text, which is the shared comma text of Common.
#include "ProgramSettingMng.h"

#include "Text/CommaText.h"

CString CProgramSettingMng::Comma(double value)
{
  return GetStringComma(value);
}
