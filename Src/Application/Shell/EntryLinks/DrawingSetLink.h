// The shell's link to the drawing set, whose library is not built yet: the queries of its current
// page and categories that the frame's drawing-page controls read. The document hands out the null
// link while it has no drawing set; the library's first change adds the forwarding adapter here.
#pragma once

#include "String.h"
#include "Types.h"

class CDrawingSetLink
{
public:
  virtual ~CDrawingSetLink() = default;
  // FALSE for the null link: the drawing set does not exist.
  virtual BOOL Exists() const = 0;
  // The current page's index, -1 without pages.
  virtual int GetCurPage() const = 0;
  // The sub-page number, the site index and the category of a page (-1 when unknown).
  virtual int GetSubPage(int nPage) const = 0;
  virtual int GetTempNumber(int nPage) const = 0;
  virtual int GetCategoryNumber(int nPage) const = 0;
  virtual int GetCountCategory() const = 0;
  virtual CString GetTitleCategory(int nCategory) const = 0;
  // Marks every page modified, so each is drawn again.
  virtual void SetModifiedAll() = 0;
};

class CNullDrawingSetLink : public CDrawingSetLink
{
public:
  BOOL Exists() const override { return FALSE; }
  int GetCurPage() const override { return -1; }
  int GetSubPage(int) const override { return -1; }
  int GetTempNumber(int) const override { return -1; }
  int GetCategoryNumber(int) const override { return -1; }
  int GetCountCategory() const override { return 0; }
  CString GetTitleCategory(int) const override { return CString(); }
  void SetModifiedAll() override {}
};
