// CDrawZoraz: the sheet border and title block of the drawing set: loads the border file (or the code
// border), answers the title-block attribute questions of the option pages, and draws the border of a
// page with its drawing number, title, scale, title-block texts and extended texts.
#pragma once

#include "Arrays.h"
#include "Model/BlockDef.h"
#include "String.h"
#include "Types.h"
#include "Values/DPoint.h"

class CDrawStd;
class CSkedraBase;

class CDrawZoraz
{
public:
  // Starts with the code border.
  CDrawZoraz();

  // The drawing set that asks for the page's sequence number and whether the page goes to DXF.
  void SetOwner(CDrawStd* owner) { m_pOwner = owner; }

  // Loads the border file (a '\'-separated or program-folder name is looked up) with the drawing-number
  // prefix. TRUE when the file was read; a missing or unreadable file keeps the code border and gives
  // one message (an empty name gives the code border silently). The two ints are accepted as passed.
  BOOL Initialize(int nReserved1, const CString& borderFile, const CString& prefix, int nReserved2);
  // Title-block attributes the option pages edit (every ATTDEF but the ones the border fills itself).
  BOOL HasAttributes() const { return m_attrTags.GetSize() > 0; }
  int GetAttrCount() const { return static_cast<int>(m_attrTags.GetSize()); }
  // Their names (the prompts, or the tags when a prompt is empty) and tags, in block order.
  const CStringArray& GetAttrNames() const { return m_attrNames; }
  const CStringArray& GetAttrTags() const { return m_attrTags; }
  // Their texts, written by the option pages; one per attribute after Initialize.
  CStringArray& GetTexts() { return m_texts; }
  const CStringArray& GetTexts() const { return m_texts; }
  // Whether the title-block texts are in use (set by Initialize when the border has attributes).
  BOOL IsTextFlag() const { return m_bText; }
  void SetTextFlag(BOOL use) { m_bText = use ? TRUE : FALSE; }

  // Draws the border of the page on the canvas: the border block inserted at the origin at the sheet
  // scale, with the drawing number (prefix + "%03d" of the owner's GetPageSequence(page)), the title, the
  // scale and the title-block texts, and the extended texts cleared. With a non-empty xref and the page
  // drawn for DXF, an external-reference insert of that drawing is added too. Returns the lower-left
  // origin. A border file different from the loaded one is loaded first.
  CDPoint Add(CSkedraBase* canvas, LONG page, double scale, const CString& borderFile, const CString& prefix,
              const CString& title, LONG nReserved, const CString& xref, BOOL bReserved);
  // The title of the last border: as its title attribute (flag TRUE) or as a plain text at the same
  // place (FALSE). Without a border still in its canvas the title is written as a plain text.
  void AddTitle(CSkedraBase* canvas, const CString& reserved, const CString& title, BOOL flag);
  // The six extended texts of the last border, while that insert is still in its canvas. The canvas given
  // to Add must outlive the AddTitle and SetMivarExtendedData calls that follow it (the page frame calls
  // them before merging its child); DrawPageTo forgets the insert when the page is done.
  void SetMivarExtendedData(const CString& t1, const CString& t2, const CString& t3, const CString& t4,
                            const CString& t5, const CString& t6);

  // The border in use, its file ("" for the code border) and the sheet size in paper mm.
  const CSkedraBlockDef& GetBorder() const { return m_border; }
  const CString& GetFile() const { return m_strFile; }
  BOOL IsCodeBorder() const { return m_bCodeBorder; }
  double GetPaperWidthMm() const { return m_dPaperWidth; }
  double GetPaperHeightMm() const { return m_dPaperHeight; }
  // The scale of the last Add; 0 before. The number of Add calls so far.
  double GetLastScale() const { return m_dLastScale; }
  int GetAddCount() const { return m_nAddCount; }
  // Forgets the last insert (the drawing set calls it around every page it draws, so no text ever
  // reaches a canvas that is gone).
  void ForgetLastInsert();
  // The last message of a failed load; empty after a good one.
  const CString& GetLastMessage() const { return m_strMessage; }

private:
  void UseBorder(const CSkedraBlockDef& border, BOOL codeBorder);
  // The insert of the last Add while it is still the entity it was in its canvas, else nullptr.
  CSkInsert* FindLastInsert() const;
  const CSkedraAttributeDef* FindAttribute(const char* tag) const;

  CDrawStd* m_pOwner = nullptr;
  CSkedraBlockDef m_border;
  BOOL m_bCodeBorder = TRUE;
  CString m_strFile;      // the file asked for last
  CString m_strPrefix;
  CStringArray m_attrTags;
  CStringArray m_attrNames;
  CStringArray m_texts;
  BOOL m_bText = FALSE;
  CString m_strMessage;
  double m_dPaperWidth = 841.0;
  double m_dPaperHeight = 594.0;

  // The last insert: its canvas, its index there and what it was.
  CSkedraBase* m_pLastCanvas = nullptr;
  int m_nLastIndex = -1;
  double m_dLastScale = 0.0;
  int m_nAddCount = 0;
};
