// The item keys of the two merge modes.
#include "BMItemKey.h"

#include "BMData.h"

CBMItemKey CBMItemKey::Of(const CBMData& r, int nMode)
{
  CBMItemKey k;
  k.m_nMode = nMode == 0 ? 0 : 1;
  k.m_nCode = r.m_nCode;
  k.m_strBigClass = r.m_strBigClass;
  k.m_nIdxMidClass = r.m_nIdxMidClass;
  k.m_strMidClass = r.m_strMidClass;
  k.m_nIdxSmallClass = r.m_nIdxSmallClass;
  k.m_nIdxItem = r.m_nIdxItem;
  k.m_strUnit = r.m_strUnit;
  k.m_nUnitCode = r.m_nUnitCode;
  if (k.m_nMode == 0)
    k.m_strPartName = r.m_strPartName;
  else
  {
    k.m_nLevelMerge = r.m_nLevelMerge;
    const int m = r.m_nLevelMerge;
    k.m_nSizeLines = m >= 1 && m < CBMData::kSizeLines ? m : CBMData::kSizeLines;
  }
  for (int i = 0; i < k.m_nSizeLines; ++i)
    k.m_strSize[i] = r.m_strSize[i];
  return k;
}

bool CBMItemKey::IsSameItem(const CBMData& a, const CBMData& b, int nMode)
{
  // The user's records stay apart from the computed ones, so the basis shows them as the user's.
  if (!(Of(a, nMode) == Of(b, nMode)) || a.m_bUser != b.m_bUser)
    return false;
  return nMode != 0 || a.IsSameItemExtra(b);
}
