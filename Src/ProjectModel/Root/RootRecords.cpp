// The drawing records: streams and drawing numbers.
#include "Root/RootRecords.h"

#include "Member/ArchiveIo.h"

#include <utility>

namespace
{
// Streams the drawing records and forms drawing numbers. The list row and the note put a version
// word first and load into temporaries, which replace the fields after the last read. The canvas
// record lets its base class stream first and puts its own version word behind that.
constexpr LONG kContentsVersion = 0;
constexpr LONG kNoteVersion = 0;
constexpr LONG kDxfDrawDataVersion = 0;
} // namespace

CString CKsarContents::MakeDrawingNumber(int nSheet)
{
  // Sheet 7 gives "C-007" and sheet 12 gives "C-012".
  CString strNumber;
  if (nSheet <= 9)
    strNumber.Format("C-00%d", nSheet);
  else
    strNumber.Format("C-0%d", nSheet);
  return strNumber;
}

void CKsarContents::Serialize(CArchive& ar)
{
  int nVersion = kContentsVersion;
  Io(ar, nVersion);
  if (ar.IsLoading())
    CheckStoredVersion(ar, nVersion, kContentsVersion, "CKsarContents");
  CKsarContents loaded;
  // One item list serves both directions through t, so the written and the read order cannot drift
  // apart.
  CKsarContents& t = ar.IsStoring() ? *this : loaded;
  IoAll(ar, t.m_strTitle, t.m_nFlag, t.m_dScaleHalf, t.m_dScale, t.m_nSheetNumber, t.m_strDrawingNumber, t.m_strRemark);
  if (ar.IsLoading())
    *this = std::move(loaded);
}

void CKsarNote::Serialize(CArchive& ar)
{
  int nVersion = kNoteVersion;
  Io(ar, nVersion);
  if (ar.IsLoading())
    CheckStoredVersion(ar, nVersion, kNoteVersion, "CKsarNote");
  int nKind = m_nKind;
  CString strTitle = m_strTitle;
  CStringArray arrLine;
  if (ar.IsStoring())
    arrLine.Copy(m_sArrLine);
  IoAll(ar, nKind, strTitle);
  arrLine.Serialize(ar);
  if (ar.IsStoring())
    return;
  m_nKind = nKind;
  m_strTitle = std::move(strTitle);
  m_sArrLine.Copy(arrLine);
}

CKsarDxfDrawData& CKsarDxfDrawData::operator=(const CKsarDxfDrawData& src)
{
  // The class adds no fields of its own, so the base assignment copies everything.
  if (&src != this)
    CSkedraBase::operator=(src);
  return *this;
}

void CKsarDxfDrawData::Serialize(CArchive& ar)
{
  CSkedraBase::Serialize(ar);
  int nVersion = kDxfDrawDataVersion;
  Io(ar, nVersion);
  if (ar.IsLoading())
    CheckStoredVersion(ar, nVersion, kDxfDrawDataVersion, "CKsarDxfDrawData");
}
