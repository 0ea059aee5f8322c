// CKsarPageBase: the base of the seven page classes: the site of the page last drawn, the page count
// and title of its category, and the record of the page being drawn.
#pragma once

#include "DrawPage.h"
#include "Pages/KsarPageFrame.h"
#include "String.h"
#include "Types.h"

class CKsarOutDrawStd;
class CKsarPageInfo;
class CSkedra;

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
  // Draws the current page through the common frame with the class's body.
  BOOL DrawPage() override { return DrawPageThroughFrame(*this); }
  // The record of the current page: the (current page - start page)-th record of the category.
  virtual CKsarPageInfo* GetDrawRecord() const;

  // --- the frame's per-class choices ----------------------------------------------------------
  virtual EMissingSitePolicy GetMissingSitePolicy() const { return EMissingSitePolicy::MergeNothing; }
  // For NothingAtAll: whether the page's first item exists.
  virtual BOOL HasFirstItem(const CKsarPageInfo&) const { return TRUE; }
  // The sheet scale S (drawing units per paper mm).
  virtual double GetSheetScale(const CKsarPageInfo&) const { return 100.0; }
  // The title the border shows.
  virtual CString GetFrameTitle(const CKsarPageInfo& info) const;
  // TRUE: the title goes into the border's title attribute (title style 0).
  virtual BOOL IsTitleAttribute() const { return TRUE; }
  // The page's own content, drawn on the page canvas after the border. Base: nothing.
  virtual void DrawBody(CSkedra&, const CKsarPageInfo&) {}

  LONG m_nTemp = -1; // the site of the page last drawn
};
