// CDetailSheetRun: the common frame of one detail sheet: the kind's scale s_k and the base scale
// s_b, the figure canvas F at s_k, the page's slots, and the three kinds of block. A figure block
// redraws F by s_b / s_k and merges it into the page; a title is written on its own canvas of the page
// at s_k x the sheet point; a table block merges F as it stands.
#pragma once

#include "Skedra/Skedra.h"
#include "String.h"
#include "Types.h"
#include "Values/DRect.h"

#include <vector>

#include "Details/PageDetail.h"

class CKsarDBDefault;
class CKsarOutDrawStd;
class CSkedraDetailType;

class CDetailSheetRun
{
public:
  CDetailSheetRun(CKsarPageDetail& part, CSkedra& page, LONG nKind);

  // FALSE without a record, a usable scale or a catalogue: the sheet has no slots and draws nothing.
  BOOL IsReady() const { return m_bReady; }
  const std::vector<CDetailSlot>& Slots() const { return m_slots; }
  // Makes the slot's site current; its detail, or null when it or its entry is missing (strName gets
  // the name the titles show).
  const CSkedraDetailType* Begin(const CDetailSlot& slot, CString& strName);

  void Progress(const char* szText, int nPercent);
  CSkedra* F() { return &m_F; }
  double Sk() const { return m_sk; }
  // The key and the label of a block of the slot.
  LONG Key(LONG nBase) const;
  CString Label(const char* szLabel) const;
  // After a figure routine drew into F: F redrawn by s_b / s_k and merged into the page.
  CDRect Figure(const CDRect& rc);
  // A figure title (scale text of s_k) or a plain title at the sheet point; x in canvas units when
  // bCanvasX.
  void Title(const CString& strText, double x, double y, LONG nBase, const char* szLabel, LONG nNumber,
             BOOL bCanvasX = FALSE);
  // After a table routine drew into F: F merged as it stands.
  CDRect Table(const CDRect& rc);
  // The width / height of an extent in sheet mm at s_k.
  double Width(const CDRect& rc) const;
  double Height(const CDRect& rc) const;

private:
  CKsarPageDetail& m_part;
  CKsarOutDrawStd& m_set;
  CSkedra& m_page;
  CSkedra m_F;
  std::vector<CDetailSlot> m_slots;
  const CKsarDBDefault* m_pDB = nullptr;
  double m_sk = 0.0;
  double m_sb = 0.0;
  LONG m_nSlot = 0;
  BOOL m_bReady = FALSE;
};

// The catalogue of the set, or null.
CKsarDBDefault* DetailCatalogue(const CKsarOutDrawStd& set);
