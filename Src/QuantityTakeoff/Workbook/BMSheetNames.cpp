// Sheet and file names of the quantity workbook.
#include "Workbook/BMSheetNames.h"

#include "Cp949.h"

#include <filesystem>

namespace bm
{

// Derives sheet and file names from titles and paths. Shortening counts CP949 bytes but can
// overshoot the limit: a long title without a usable dash comes back whole, and the first word and
// the tail are kept whatever their length. Shortened titles may coincide, so uniqueness is settled
// afterwards over the whole list.
CString GetNameSheet(const CString& strTitle)
{
  if (Cp949ByteCount(strTitle.GetString()) <= kSheetNameBytes)
    return strTitle;
  const int nDash = strTitle.Find('-');
  if (nDash <= 0)
    return strTitle;
  // The character before the dash goes with the tail, so the final join needs no separator.
  const CString strTail = strTitle.Mid(nDash - 1);
  const CString strHead = strTitle.Left(nDash - 1);
  const std::size_t nTail = Cp949ByteCount(strTail.GetString());
  // A 20-byte tail leaves 32 bytes for the head; a tail over 52 gives 0 instead of wrapping the
  // unsigned difference.
  const std::size_t nRoom = kSheetNameBytes > nTail ? kSheetNameBytes - nTail : 0;
  CString strName;
  int nStart = 0;
  while (nStart <= strHead.GetLength())
  {
    int nBlank = strHead.Find(' ', nStart);
    if (nBlank < 0)
      nBlank = strHead.GetLength();
    const CString strWord = strHead.Mid(nStart, nBlank - nStart);
    nStart = nBlank + 1;
    if (strWord.IsEmpty())
      continue;
    const CString strNext = strName.IsEmpty() ? strWord : strName + " " + strWord;
    if (!strName.IsEmpty() && Cp949ByteCount(strNext.GetString()) > nRoom)
      break;
    strName = strNext;
  }
  return strName + strTail;
}

void MakeSheetNamesUnique(CStringArray& names)
{
  for (INT_PTR i = 0; i < names.GetSize(); ++i)
  {
    // Repeats because a suffixed name may be taken too: three times "A" become A, A_4 and A_4_4.
    for (;;)
    {
      bool bEarlier = false;
      for (INT_PTR k = 0; k < i && !bEarlier; ++k)
        bEarlier = names[k] == names[i];
      if (!bEarlier)
        break;
      CString strSuffix;
      strSuffix.Format("_%d", static_cast<int>(names.GetSize()) + 1);
      names[i] += strSuffix;
    }
  }
}

CString GetDefaultBMFileName(const CString& strProjectPath, const CString& strWorkFolder,
                             const CString& strDocTitle, const CString& strKindTitle)
{
  std::filesystem::path base;
  if (!strProjectPath.IsEmpty())
  {
    const std::filesystem::path project(strProjectPath.GetString());
    base = project.parent_path() / project.stem();
  }
  else
    base = std::filesystem::path(strWorkFolder.GetString()) / strDocTitle.GetString();
  return CString(base.string().c_str()) + "_" + strKindTitle + ".xlsx";
}

} // namespace bm
