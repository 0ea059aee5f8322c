// CKsarPageInfo: the record of one sheet of the drawing set: its site, category, sub-page, the three
// numbers, what the page shows (kind, index, key), its list entry, its extraction rectangles and the
// positions of the details it draws.
#pragma once

#include "Arrays.h"
#include "Object.h"
#include "String.h"
#include "Types.h"
#include "Window/Notifications.h"

#include <vector>

class CKsarExtraction;

class CKsarPageInfo : public CObject
{
public:
  CKsarPageInfo() = default;
  ~CKsarPageInfo() override = default;
  CKsarPageInfo(const CKsarPageInfo&) = delete;
  CKsarPageInfo& operator=(const CKsarPageInfo&) = delete;

  // The positions (in the detail list) of the details drawn on the page, in slot order.
  void AddDetailPos(LONG nPos) { m_arrDetail.push_back(nPos); }
  LONG GetDetailCount() const { return static_cast<LONG>(m_arrDetail.size()); }
  // The position of slot i; -1 outside 0 .. count - 1.
  LONG GetDetailPos(LONG i) const
  {
    return i >= 0 && i < GetDetailCount() ? m_arrDetail[static_cast<std::size_t>(i)] : -1;
  }

  // clang-format off
  LONG      m_nTemp = -1;        // site index; -1 for a project-wide page
  LONG      m_nCategory = 0;     // category (page-manager part) index
  LONG      m_nSubPage = 0;      // position among the pages of the same site and category, from 0
  LONG      m_nPage = 0;         // position in the set, from 1
  LONG      m_nSeq = 0;          // position in the drawing list (site by site), from 1
  LONG      m_nKind = -1;        // what the page shows inside its category
  LONG      m_nIndex = -1;       // the item of the kind (level, option, section, scene, sheet ...)
  CString   m_strTitle;
  CString   m_strKey;            // key of the item (the support level's key, a section's data key)
  BOOL      m_bOption = FALSE;   // made from a support-group or profile-group option
  HTREEITEM m_hItem = nullptr;   // the drawing list's entry
  CTypedPtrArray<CPtrArray, CKsarExtraction*> m_arrExtraction; // not owned
  LONG      m_nUser = -1;        // extra value (detail pages: their number of slots)
  // clang-format on

private:
  std::vector<LONG> m_arrDetail;
};
