// The shell's link to the drawing set: the queries of its pages, categories and sites that the 2-D
// view, the frame's drawing-page controls and the drawing list read, and its page-library part that
// draws the sheets. The document hands out the forwarding adapter over its drawing set; the null link
// stands in where no drawing set exists.
#pragma once

#include "Pages/KsarPageInfo.h"

#include "String.h"
#include "Types.h"

class CDrawStd;

class CDrawingSetLink
{
public:
  virtual ~CDrawingSetLink() = default;
  // FALSE for the null link: the drawing set does not exist.
  virtual BOOL Exists() const = 0;
  // The current page's number (from 1), -1 without pages; setting it makes that page current.
  virtual int GetCurPage() const = 0;
  virtual void SetCurPage(int nPage) = 0;
  // Rebuilds the page records of every category; the number of pages.
  virtual void MakePageInfo() = 0;
  virtual int GetCountTotalPage() const = 0;
  // The sequence number of a page (1 for 0, -1 when none), the site index (0 outside 1 ... total)
  // and the category index (0 for page 0 or without pages, -1 for an unknown page).
  virtual int GetSubPage(int nPage) const = 0;
  virtual int GetTempNumber(int nPage) const = 0;
  virtual int GetCategoryNumber(int nPage) const = 0;
  virtual int GetCountCategory() const = 0;
  // Empty for a negative index or a missing category.
  virtual CString GetTitleCategory(int nCategory) const = 0;
  // The index of the category titled so; -1 when none.
  virtual int GetIndexCategory(const CString& strTitle) const = 0;
  // The pages of categories below the index; the pages of a category by title; of a site in it.
  virtual int GetCategorySttPage(int nCategory) const = 0;
  virtual int GetCountCategoryPage(const CString& strTitle) const = 0;
  virtual int GetCountTempCategoryPage(int nTemp, const CString& strTitle) const = 0;
  // The page of a sequence number (clamped to 1 ... total); -1 when none matches.
  virtual int GetOrgPage(int nSequence) const = 0;
  // The sequence number of the neighbouring category with pages; at the ends a message and the
  // number given.
  virtual int GetPrevCategory(int nSequence) = 0;
  virtual int GetNextCategory(int nSequence) = 0;
  // The neighbouring page of the same site (1 next, 0 previous), moving on to the next site.
  virtual int GetAnthorPage(int nPage, int nDirection) const = 0;
  // The sequence number of the first page of a site in a category; -1 when none.
  virtual int GetSubFirstPage(int nTemp, int nCategory) const = 0;
  // The lowest page number of a category; -1 when none.
  virtual int GetPageFirstCategory(int nCategory) const = 0;
  // The record by page number (1 ... total), by (site or -1, category, index in the category) or by
  // the drawing list's tree item; null when none.
  virtual CKsarPageInfo* GetPageInfo(int nPage) = 0;
  virtual CKsarPageInfo* GetPageInfo(int nTemp, int nCategory, int nIndex) = 0;
  virtual CKsarPageInfo* GetPageInfoOfItem(const void* hItem) = 0;
  // The page number for a number typed in the output tab's page edit.
  virtual int GetCnvPage(int nNumber) = 0;
  // Marks every page modified, so each is drawn again.
  virtual void SetModifiedAll() = 0;
  // The page-library part of the set: the view canvas, the border, the page manager, the layout
  // commands and the view hooks; null for the null link.
  virtual CDrawStd* GetDrawStd() = 0;
  // A site was renamed: its user drawings and the block offsets of its pages follow the new name.
  virtual void OnSiteRenamed(const CString& strOld, const CString& strNew) = 0;
};

class CNullDrawingSetLink : public CDrawingSetLink
{
public:
  BOOL Exists() const override { return FALSE; }
  int GetCurPage() const override { return -1; }
  void SetCurPage(int) override {}
  void MakePageInfo() override {}
  int GetCountTotalPage() const override { return 0; }
  int GetSubPage(int) const override { return -1; }
  int GetTempNumber(int) const override { return -1; }
  int GetCategoryNumber(int) const override { return -1; }
  int GetCountCategory() const override { return 0; }
  CString GetTitleCategory(int) const override { return CString(); }
  int GetIndexCategory(const CString&) const override { return -1; }
  int GetCategorySttPage(int) const override { return 0; }
  int GetCountCategoryPage(const CString&) const override { return 0; }
  int GetCountTempCategoryPage(int, const CString&) const override { return 0; }
  int GetOrgPage(int) const override { return -1; }
  int GetPrevCategory(int nSequence) override { return nSequence; }
  int GetNextCategory(int nSequence) override { return nSequence; }
  int GetAnthorPage(int nPage, int) const override { return nPage; }
  int GetSubFirstPage(int, int) const override { return -1; }
  int GetPageFirstCategory(int) const override { return -1; }
  CKsarPageInfo* GetPageInfo(int) override { return nullptr; }
  CKsarPageInfo* GetPageInfo(int, int, int) override { return nullptr; }
  CKsarPageInfo* GetPageInfoOfItem(const void*) override { return nullptr; }
  int GetCnvPage(int nNumber) override { return nNumber; }
  void SetModifiedAll() override {}
  CDrawStd* GetDrawStd() override { return nullptr; }
  void OnSiteRenamed(const CString&, const CString&) override {}
};
