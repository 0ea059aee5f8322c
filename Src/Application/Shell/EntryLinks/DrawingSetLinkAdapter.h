// The drawing-set link over the document's drawing set: every query goes to the set's manager.
#pragma once

#include "EntryLinks/DrawingSetLink.h"

class CKsarOutDrawStd;

// The link over the document's drawing set (not owned; it outlives the link).
class CDrawingSetLinkAdapter : public CDrawingSetLink
{
public:
  explicit CDrawingSetLinkAdapter(CKsarOutDrawStd& drawings) : m_drawings(drawings) {}

  BOOL Exists() const override { return TRUE; }
  int GetCurPage() const override;
  void SetCurPage(int nPage) override;
  void MakePageInfo() override;
  int GetCountTotalPage() const override;
  int GetSubPage(int nPage) const override;
  int GetTempNumber(int nPage) const override;
  int GetCategoryNumber(int nPage) const override;
  int GetCountCategory() const override;
  CString GetTitleCategory(int nCategory) const override;
  int GetIndexCategory(const CString& strTitle) const override;
  int GetCategorySttPage(int nCategory) const override;
  int GetCountCategoryPage(const CString& strTitle) const override;
  int GetCountTempCategoryPage(int nTemp, const CString& strTitle) const override;
  int GetOrgPage(int nSequence) const override;
  int GetPrevCategory(int nSequence) override;
  int GetNextCategory(int nSequence) override;
  int GetAnthorPage(int nPage, int nDirection) const override;
  int GetSubFirstPage(int nTemp, int nCategory) const override;
  int GetPageFirstCategory(int nCategory) const override;
  CKsarPageInfo* GetPageInfo(int nPage) override;
  // The nIndex-th (from 1) record of the category, in page order, of the site or of every site (-1).
  CKsarPageInfo* GetPageInfo(int nTemp, int nCategory, int nIndex) override;
  CKsarPageInfo* GetPageInfoOfItem(const void* hItem) override;
  int GetCnvPage(int nNumber) override;
  void SetModifiedAll() override;
  CDrawStd* GetDrawStd() override;
  void OnSiteRenamed(const CString& strOld, const CString& strNew) override;

private:
  CKsarOutDrawStd& m_drawings;
};
