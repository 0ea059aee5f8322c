// CDrawPage: one part (category) of a drawing set: the base every page class derives from, with its
// title, page count, start page, scale, DXF-output flag, owner and modified flag.
#pragma once

#include "Object.h"
#include "String.h"
#include "Types.h"

class CDrawStd;
class CDrawPageMng;

class CDrawPage : public CObject
{
public:
  CDrawPage() = default;
  ~CDrawPage() override = default;

  // Nothing of a part is stored.
  void Serialize(CArchive&) override {}
  // Draws the page whose number is the owner's current page number on GetSkedra of it. FALSE when the
  // part could not draw it (nothing of it is kept). Base: nothing to draw, TRUE.
  virtual BOOL DrawPage() { return TRUE; }
  // Counts the part's pages, stores the count (GetPage) and returns it. Base: the stored count.
  virtual LONG CountPages() { return m_nPage; }
  virtual LONG GetSttPage() { return m_nSttPage; }
  virtual CString GetTitle() { return m_strTitle; }
  virtual double GetScale() { return m_dScale; }
  // Does nothing; DrawPage calls it with the current page number.
  virtual void SetNumber(LONG) {}

  // The category title given to AddOnePage.
  const CString& GetPartTitle() const { return m_strPartTitle; }
  // The page count the last CountPages stored.
  LONG GetPage() const { return m_nPage; }
  // The part owns the pages [start + 1, start + count].
  void SetSttPage(LONG start) { m_nSttPage = start; }
  BOOL IsDxfOut() const { return m_bDxfOut; }
  BOOL IsModify() const { return m_bModify; }
  void SetModify(BOOL modified) { m_bModify = modified ? TRUE : FALSE; }
  CDrawStd* GetOwner() const { return m_pDrawStd; }

protected:
  CString m_strPartTitle;
  CString m_strTitle;
  LONG m_nPage = 0;
  LONG m_nSttPage = 0;
  double m_dScale = 1.0;
  BOOL m_bDxfOut = FALSE;
  CDrawStd* m_pDrawStd = nullptr;
  BOOL m_bModify = TRUE;

private:
  friend class CDrawPageMng;
  friend class CDrawStd;
};
