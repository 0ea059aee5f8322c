// CDrawZoraz: loading the border, the title-block attribute lists and drawing a page's border.
#include "DrawZoraz.h"

#include "DrawStd.h"
#include "MessageBox.h"
#include "MessageBus.h"
#include "ProgramFolders.h"
#include "ZorazBorder.h"

#include "Skedra/Skedra.h"

#include <cmath>
#include <filesystem>

namespace
{

// Loads a border block, fills its title-block attributes and inserts it on a page canvas at the
// sheet scale. Initialize chooses between the border file and the built-in border, and UseBorder
// rebuilds the tag lists and the paper size from whichever was chosen. Add inserts the border and
// remembers where; AddTitle and SetMivarExtendedData then change that insert, so they must follow
// Add on the same canvas. ForgetLastInsert ends this link before the canvas goes away.
constexpr const char* kXrefBlock = "ZORAZ_XREF";

// The path of a border file: as given, with '\' as '/', or a program file named from "Sample Files" on.
CString ResolveBorderPath(const CString& file)
{
  // The error code overload reports a missing or unreadable path as false instead of throwing.
  std::error_code ec;
  if (std::filesystem::is_regular_file(file.GetString(), ec))
    return file;
  CString slashed = file;
  slashed.Replace('\\', '/');
  if (std::filesystem::is_regular_file(slashed.GetString(), ec))
    return slashed;
  CString upper = slashed;
  upper.MakeUpper();
  // The upper-case copy serves only the search; the cut is made in the slashed path, which keeps
  // its own case. "D:\Old\Sample Files\a.dxf" is looked up as "Sample Files/a.dxf".
  const int at = upper.Find("SAMPLE FILES/");
  if (at >= 0)
  {
    const CString found = FindProgramFile(slashed.Mid(at));
    if (!found.IsEmpty())
      return found;
  }
  return file;
}

void SetAttribute(CSkInsert& insert, const CString& tag, const CString& value)
{
  for (CSkAttribute& a : insert.attributes)
    if (a.strTag.CompareNoCase(tag.GetString()) == 0)
    {
      a.strValue = value;
      return;
    }
  insert.attributes.push_back(CSkAttribute{tag, value});
}

} // namespace

CDrawZoraz::CDrawZoraz()
{
  UseBorder(MakeCodeBorderA1(), TRUE);
}

void CDrawZoraz::UseBorder(const CSkedraBlockDef& border, BOOL codeBorder)
{
  m_border = border;
  m_bCodeBorder = codeBorder;
  m_attrTags.RemoveAll();
  m_attrNames.RemoveAll();
  m_texts.RemoveAll();
  for (const CSkedraAttributeDef& def : m_border.attributes)
  {
    // Reserved tags stay out of all three lists, so tags, names and texts share one index.
    if (IsZorazReservedTag(def.strTag))
      continue;
    m_attrTags.Add(def.strTag);
    m_attrNames.Add(def.strPrompt.IsEmpty() ? def.strTag : def.strPrompt);
    m_texts.Add(def.strDefault);
  }
  m_bText = HasAttributes();

  // The border is inserted at scale 1 on a throwaway canvas, so its extent is the paper size in
  // mm.
  CSkedra probe;
  probe.AddBlock(m_border);
  probe.InsertBlock(m_border.strName, CDPoint(0.0, 0.0));
  const CDRect extent = probe.GetExtRect();
  m_dPaperWidth = extent.right - extent.left;
  m_dPaperHeight = extent.bottom - extent.top;
}

BOOL CDrawZoraz::Initialize(int, const CString& borderFile, const CString& prefix, int)
{
  m_strFile = borderFile;
  m_strPrefix = prefix;
  m_strMessage.Empty();
  // An empty name selects the built-in border without a message. FALSE thus means only that no
  // file was read; a usable border is set in every case.
  if (borderFile.IsEmpty())
  {
    UseBorder(MakeCodeBorderA1(), TRUE);
    return FALSE;
  }
  CSkedraBlockDef border;
  CString error;
  if (ReadBorderFile(ResolveBorderPath(borderFile), border, error))
  {
    UseBorder(border, FALSE);
    return TRUE;
  }
  UseBorder(MakeCodeBorderA1(), TRUE);
  m_strMessage.Format("도각 파일을 읽을 수 없어 기본 도각을 사용합니다.\n%s", error.GetString());
  // The box is shown only on the UI thread; elsewhere the text stays in m_strMessage.
  if (IsUiThread())
    AfxMessageBox(m_strMessage, MB_OK | MB_ICONWARNING);
  return FALSE;
}

const CSkedraAttributeDef* CDrawZoraz::FindAttribute(const char* tag) const
{
  for (const CSkedraAttributeDef& def : m_border.attributes)
    if (def.strTag.CompareNoCase(tag) == 0)
      return &def;
  return nullptr;
}

void CDrawZoraz::ForgetLastInsert()
{
  m_pLastCanvas = nullptr;
  m_nLastIndex = -1;
}

CSkInsert* CDrawZoraz::FindLastInsert() const
{
  // The insert is found again by index and checked against the border's name and last scale, so an
  // object that has since taken that index is not edited by mistake.
  if (!m_pLastCanvas || m_nLastIndex < 0 || m_nLastIndex >= m_pLastCanvas->GetObjCount())
    return nullptr;
  CSkInsert* insert = m_pLastCanvas->GetObj(m_nLastIndex).As<CSkInsert>();
  if (!insert || insert->strBlock.CompareNoCase(m_border.strName.GetString()) != 0 ||
      insert->dScaleX != m_dLastScale)
    return nullptr;
  return insert;
}

CDPoint CDrawZoraz::Add(CSkedraBase* canvas, LONG page, double scale, const CString& borderFile,
                        const CString& prefix, const CString& title, LONG, const CString& xref, BOOL)
{
  const CDPoint origin(0.0, 0.0);
  if (!canvas)
    return origin;
  if (!std::isfinite(scale) || scale <= 0.0)
    scale = 1.0;
  // Initialize stores the file name even when reading fails, so an unreadable file is tried and
  // reported once, not again for each page.
  if (!borderFile.IsEmpty() && borderFile != m_strFile)
    Initialize(1, borderFile, prefix, 1);

  const LONG sequence = m_pOwner ? m_pOwner->GetPageSequence(page) : page;
  CString number;
  // Prefix "A-" and sequence 7 give "A-007"; numbers above 999 are written in full.
  number.Format("%s%03d", prefix.GetString(), sequence);
  CString scaleText;
  scaleText.Format("1/%.f", scale);

  std::vector<CSkAttribute> values;
  values.push_back(CSkAttribute{kZorazTagNumber, number});
  values.push_back(CSkAttribute{kZorazTagTitle, title});
  values.push_back(CSkAttribute{kZorazTagScale, scaleText});
  // Every listed tag gets a value, empty when the texts are switched off or too few.
  for (INT_PTR i = 0; i < m_attrTags.GetSize(); ++i)
    values.push_back(CSkAttribute{m_attrTags[i], m_bText && i < m_texts.GetSize() ? m_texts[i] : CString()});
  for (const char* ext : kZorazTagExtended)
    values.push_back(CSkAttribute{ext, CString()});

  canvas->AddBlock(m_border);
  canvas->InsertBlock(m_border.strName, origin, scale, scale, 0.0, values);
  m_pLastCanvas = canvas;
  // The index is taken before the external-reference insert below, which would otherwise be the
  // last object.
  m_nLastIndex = canvas->GetObjCount() - 1;
  m_dLastScale = scale;
  ++m_nAddCount;
  // The movable blocks convert between model units and paper mm with this scale, so the record
  // takes the one the border was really drawn at.
  if (m_pOwner)
    if (COutMovePoint* record = m_pOwner->GetMovePoint(page))
      record->SetSheetScale(scale);

  // The external-reference border exists only in DXF output.
  if (!xref.IsEmpty() && m_pOwner && m_pOwner->IsDrawingDxfOut())
  {
    canvas->AddXrefBlock(kXrefBlock, xref);
    canvas->InsertBlock(kXrefBlock, origin, scale, scale);
  }
  return origin;
}

void CDrawZoraz::AddTitle(CSkedraBase* canvas, const CString&, const CString& title, BOOL flag)
{
  if (!canvas)
    return;
  CSkInsert* insert = m_pLastCanvas == canvas ? FindLastInsert() : nullptr;
  if (flag && insert)
  {
    SetAttribute(*insert, kZorazTagTitle, title);
    return;
  }
  // The title is drawn as plain text below, so the attribute is emptied first to keep it from
  // showing twice.
  if (insert)
    SetAttribute(*insert, kZorazTagTitle, CString());
  const CSkedraAttributeDef* def = FindAttribute(kZorazTagTitle);
  if (!def)
    return;
  const double scale = m_dLastScale > 0.0 ? m_dLastScale : 1.0;
  CSkText text = MakeAttributeText(*def, title);
  // The definition is in paper mm and the border stands at the origin, so scaling is enough: at
  // scale 50, a text at (700, 20) with height 5 goes to (35000, 1000) with height 250.
  text.p = CDPoint(text.p.x * scale, text.p.y * scale);
  text.dHeight *= scale;
  canvas->TextOutEx(text);
}

void CDrawZoraz::SetMivarExtendedData(const CString& t1, const CString& t2, const CString& t3, const CString& t4,
                                      const CString& t5, const CString& t6)
{
  CSkInsert* insert = FindLastInsert();
  if (!insert)
    return;
  const CString* texts[6] = {&t1, &t2, &t3, &t4, &t5, &t6};
  for (int i = 0; i < 6; ++i)
    SetAttribute(*insert, kZorazTagExtended[i], *texts[i]);
}
