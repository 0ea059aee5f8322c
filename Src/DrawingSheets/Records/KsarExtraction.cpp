// The extraction record's stored form and its page tests.
#include "Records/KsarExtraction.h"

#include "Archive.h"
#include "Exceptions.h"
#include "Pages/KsarPageInfo.h"
#include "Set/KsarOutDrawStd.h"

#include <cmath>

namespace
{
// clang-format off
// Version ledger of an extraction record:
// 0  number, mode, rectangle (4 doubles), name, site, category, sub-page, page title
// clang-format on
constexpr LONG kExtractionVersion = 0;

// These kinds count only on pages whose category title is kGeneralTitle; the same number in
// another category does not match.
constexpr LONG kKindPlan = 0;
constexpr LONG kKindProfile = 3;
const char* const kGeneralTitle = "일반도";

BOOL IsGeneralPageOfKind(const CKsarExtraction& record, const CKsarOutDrawStd& set, LONG nKind)
{
  // Looked up afresh on each call, so the answer follows the set's present pages; a record without
  // a page is neither plan nor section.
  const CKsarPageInfo* pPage = set.GetPageInfo(record.m_nTemp, record.m_nCategory, record.m_nSubPage);
  return pPage && set.GetTitleCategory(pPage->m_nCategory) == kGeneralTitle && pPage->m_nKind == nKind;
}
} // namespace

void CKsarExtraction::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    // The stream carries no field names, so the order written here must match the reading order
    // below exactly.
    ar << kExtractionVersion << m_nNumber << m_nMode;
    ar << m_rect.left << m_rect.top << m_rect.right << m_rect.bottom;
    ar << m_strName << m_nTemp << m_nCategory << m_nSubPage << m_strTitle;
    return;
  }
  LONG version = 0;
  ar >> version;
  if (version != kExtractionVersion)
    ar.ThrowError(CArchiveException::badSchema, "extraction record: unknown version");
  // Reading goes into a temporary that is assigned only at the end, so an exception halfway leaves
  // this record unchanged.
  CKsarExtraction loaded;
  ar >> loaded.m_nNumber >> loaded.m_nMode;
  ar >> loaded.m_rect.left >> loaded.m_rect.top >> loaded.m_rect.right >> loaded.m_rect.bottom;
  // Only finiteness is required: a rectangle with left greater than right loads as it is, because
  // the corners are kept in the order they were clicked.
  if (!std::isfinite(loaded.m_rect.left) || !std::isfinite(loaded.m_rect.top) ||
      !std::isfinite(loaded.m_rect.right) || !std::isfinite(loaded.m_rect.bottom))
    ar.ThrowError(CArchiveException::badIndex, "extraction record: rectangle corner is not a finite number");
  ar >> loaded.m_strName >> loaded.m_nTemp >> loaded.m_nCategory >> loaded.m_nSubPage >> loaded.m_strTitle;
  *this = loaded;
}

BOOL CKsarExtraction::IsPlan(const CKsarOutDrawStd& set) const
{
  return IsGeneralPageOfKind(*this, set, kKindPlan);
}

BOOL CKsarExtraction::IsProfile(const CKsarOutDrawStd& set) const
{
  return IsGeneralPageOfKind(*this, set, kKindProfile);
}
