// CKsarExtraction: a rectangle the user framed on a plan or longitudinal-section sheet, marked on that
// sheet, drawn again as a partial plan or section, or drawn on a sheet of its own.
#pragma once

#include "Object.h"
#include "String.h"
#include "Types.h"
#include "Values/DRect.h"

class CKsarOutDrawStd;

// What a record asks for (stored).
enum class EExtractionMode : LONG
{
  MarkOnPage = 0, // "평면도에 추가" / "종단면도에 추가"
  Partial = 1,    // "부분평면도" / "부분종단면도"
  Individual = 2, // "개별도면"
};

class CKsarExtraction : public CObject
{
public:
  CKsarExtraction() = default;
  ~CKsarExtraction() override = default;

  // Version 0 only; a newer version, a non-finite corner or a damaged stream throws
  // CArchiveException and leaves the record as it was.
  void Serialize(CArchive& ar) override;

  // TRUE when the record's page (site, category, sub-page) exists in the set, belongs to "일반도" and
  // is a plan (kind 0) / a longitudinal section (kind 3).
  BOOL IsPlan(const CKsarOutDrawStd& set) const;
  BOOL IsProfile(const CKsarOutDrawStd& set) const;
  CString GetName() const { return m_strName; }
  // The two corners as clicked (not ordered), drawing coordinates of the page's figure.
  CDRect GetRect() const { return m_rect; }

  // clang-format off
  LONG    m_nNumber = 0;   // running number on its page, from 1
  LONG    m_nMode = 0;     // EExtractionMode
  CDRect  m_rect;          // first corner x, y, second corner x, y
  CString m_strName;       // "부분평면도%d" / "부분종단면도%d"
  LONG    m_nTemp = 0;     // site of the page
  LONG    m_nCategory = 0; // category of the page
  LONG    m_nSubPage = 0;  // sub-page of the page
  CString m_strTitle;      // the page's title when the record was made
  // clang-format on
};
