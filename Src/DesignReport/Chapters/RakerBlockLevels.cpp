/*
 * Builds the level list piece by piece, the first entry opening it and the last one closing the
 * bracket.
 */
#include "Chapters/RakerBlockLevels.h"

CString RakerBlockLevelText(const std::vector<double>& arrLevel)
{
  CString strText;
  if (arrLevel.empty())
    return strText;
  strText = "( 지보단수 :";
  CString strPart;
  // A lone level is first and last at once, and the loop would leave its bracket open.
  if (arrLevel.size() == 1)
  {
    strPart.Format("%.0f단 )", arrLevel[0]);
    return strText + strPart;
  }
  for (std::size_t i = 0; i < arrLevel.size(); ++i)
  {
    if (i == 0)
      strPart.Format(" %.0f단", arrLevel[i]);
    else if (i + 1 == arrLevel.size())
      strPart.Format(",%.0f단 )", arrLevel[i]);
    else
      strPart.Format(",%.0f단 ", arrLevel[i]);
    strText += strPart;
  }
  return strText;
}
