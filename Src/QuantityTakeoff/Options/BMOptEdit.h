// CKsarBMOptEdit: what the quantity option dialog edits, as copies: every site's quantity options
// and the manager's all-sites flag, per-site output flags and sites per summary table. The pages
// load from and save to the copies; Store writes them all back, and dropping the object is Cancel.
#pragma once

#include "Arrays/NumberArrays.h"
#include "Site/KsarOptBMData.h"

#include <optional>
#include <vector>

class CKsarOutBMStd;

class CKsarBMOptEdit
{
public:
  // Copies of the manager's values and of the options of every site of its project.
  explicit CKsarBMOptEdit(const CKsarOutBMStd& std);

  // The copy of a site's options; null for a missing site or an index outside the project.
  CKsarOptBMData* GetOpt(LONG nSite);
  // The sites of the project (missing ones included) and the entry text of a present site,
  // "가시설%d - %s" (number from 1, site name); empty for a missing site.
  LONG GetSiteCount() const { return static_cast<LONG>(m_sites.size()); }
  CString GetSiteText(LONG nSite) const;
  // The number of the manager's site quantity objects.
  LONG GetQuantitySiteCount() const { return m_nQuantitySites; }

  // Every site copy into its site, and the flags and the count into the manager.
  void Store(CKsarOutBMStd& std) const;

  int m_bAllCalc = 1;
  CLongArray m_nArrCalcBM;
  int m_nSitesPerSumTable = 0;

private:
  struct CSiteCopy
  {
    CString strName;
    std::optional<CKsarOptBMData> opt; // none for a missing site
  };
  std::vector<CSiteCopy> m_sites;
  LONG m_nQuantitySites = 0;
};

// The first index at which the flags after an option change differ from those before, over the
// length of the earlier list (a flag missing afterwards counts as 1, the manager's reading); -1
// when none differs.
INT_PTR FirstChangedCalcFlag(const CLongArray& before, const CLongArray& after);
