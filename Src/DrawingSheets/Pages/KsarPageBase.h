// CKsarPageBase: the base of the seven page classes: the site of the page last drawn, the page count
// and title of its category, and the record of the page being drawn.
#pragma once

#include "DrawPage.h"
#include "String.h"
#include "Types.h"

class CKsarOutDrawStd;
class CKsarPageInfo;

class CKsarPageBase : public CDrawPage
{
public:
  CKsarPageBase() = default;
  ~CKsarPageBase() override = default;

  // Rebuilds the set's records when it has none, then stores and returns the category's page count.
  LONG CountPages() override;
  // The title of the record of the current page; empty when none.
  CString GetTitle() override;

  // The set this part belongs to (null before registration).
  CKsarOutDrawStd* GetSet() const;
  // The record of the current page: the (current page - start page)-th record of the category.
  virtual CKsarPageInfo* GetDrawRecord() const;

  LONG m_nTemp = -1; // the site of the page last drawn
};
