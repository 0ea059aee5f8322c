// CBMItemKey: what tells two quantity records apart as items of the bill of materials, in the two
// merge modes: a record list into its group list (0) and group lists into site, project and total
// lists (1).
#pragma once

#include "String.h"

class CBMData;

struct CBMItemKey
{
  // Mode 0: code, work item, middle class index and text, small class index, item index, the four
  // size lines, unit and unit code, part name. Mode 1: the same without the part name,
  // with the size lines 1 to m only (m the record's merge level; 0 and values above 4 mean
  // all four) and with the merge level itself. The section text of a derived record is compared
  // apart (CBMData::IsSameItemExtra).
  static CBMItemKey Of(const CBMData& r, int nMode);
  // TRUE when both keys of two records of one mode are equal, extras included in mode 0.
  static bool IsSameItem(const CBMData& a, const CBMData& b, int nMode);

  bool operator==(const CBMItemKey& o) const = default;

  int m_nMode = 0;
  int m_nCode = -1;
  CString m_strBigClass;
  int m_nIdxMidClass = 0;
  CString m_strMidClass;
  int m_nIdxSmallClass = 0;
  int m_nIdxItem = 0;
  int m_nSizeLines = 4;
  CString m_strSize[4];
  CString m_strUnit;
  int m_nUnitCode = 0;
  int m_nLevelMerge = 0;
  CString m_strPartName;
};
