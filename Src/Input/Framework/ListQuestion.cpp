// The text of a question naming what an action would replace.
#include "ListQuestion.h"

CString ListQuestion(const char* szHead, const std::vector<CString>& items)
{
  CString s = CString(szHead) + "\r\n\r\n";
  for (const CString& strLine : items)
    s += "- " + strLine + "\r\n";
  s += "\r\n계속하시겠습니까?";
  return s;
}
