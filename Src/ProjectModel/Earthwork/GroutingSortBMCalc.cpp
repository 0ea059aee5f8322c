// The grouting quantity line's results and formula texts.
#include "Site/TempJewon.h"

#include "Text/Rounding.h"

// Derives the grouting count and total length from the stored lengths, heights and spacing, then
// writes the same sums out as text. The stored count stays unrounded, while the total length uses
// the count rounded to a whole number. The text arrays are cleared first, so repeated calls do not
// pile up lines.
void CGroutingSortBM::SetGroutingBMCalc()
{
  m_sArrCalcCount.RemoveAll();
  m_sArrCalcLength.RemoveAll();

  double dSumL = 0.0;
  for (INT_PTR i = 0; i < m_dArrLength.GetSize(); ++i)
    dSumL += m_dArrLength[i];
  // A spacing of 0 gives a count of 0 instead of a division by zero.
  m_dCount = m_dCTC != 0.0 ? dSumL / m_dCTC : 0.0;

  const INT_PTR nH = m_dArrHeight.GetSize();
  double dSumH = 0.0;
  for (INT_PTR i = 0; i < nH; ++i)
    dSumH += m_dArrHeight[i];
  const double dAvgH = nH > 0 ? dSumH / static_cast<double>(nH) : 0.0;
  const double dCountRound = RoundHalfUp(m_dCount, 0);
  // Lengths totalling 15.2 at spacing 2 give 7.6, rounded to 8; with an average height of 6.5 the
  // result is 52.
  m_dLength = dCountRound * RoundHalfUp(dAvgH, 3);

  m_strTitleCount.Format("공수-%s", m_strGroutingName);
  m_strTitleCount2 = m_strTitleCount;

  CString strLengths;
  for (INT_PTR i = 0; i < m_dArrLength.GetSize(); ++i)
  {
    CString strOne;
    strOne.Format("%.3f", m_dArrLength[i]);
    if (i == 0)
      strLengths = strOne;
    else
    {
      // Joined in a second string because strLengths is itself an argument of the format.
      CString strJoined;
      strJoined.Format("%s＋%s", strLengths, strOne);
      strLengths = strJoined;
    }
  }
  CString strLine;
  strLine.Format("시공연장(L) = %s , CTC = %.3f", strLengths, m_dCTC);
  m_sArrCalcCount.Add(strLine);
  m_sArrCalcCount.Add("공수(개) = L / CTC");
  m_strCalcCount.Format("%.3f / %.3f", dSumL, m_dCTC);

  m_strTitleLength.Format("길이-%s", m_strGroutingName);
  m_strTitleLength2 = m_strTitleLength;

  CString strHeights = "( ";
  for (INT_PTR i = 0; i < nH; ++i)
  {
    CString strOne;
    strOne.Format("%.3f", m_dArrHeight[i]);
    CString strJoined;
    if (i == 0)
      strJoined.Format("%s %s ", strHeights, strOne);
    else
      strJoined.Format("%s ＋ %s", strHeights, strOne);
    strHeights = strJoined;
  }
  CString strClosed;
  strClosed.Format("%s ) / %d", strHeights, static_cast<int>(nH));
  strLine.Format("그라우팅 높이(H) : %s", strClosed);
  m_sArrCalcLength.Add(strLine);
  m_sArrCalcLength.Add("※ 길이(m) = H × 공수");
  m_strCalcLength.Format("%.3f x %.0f", dAvgH, dCountRound);
}
