// The option root's stream: the project-file part and the whole content of a ".kso" file.
#include "Model/KsarOutDrawingOptionStd.h"

#include "Model/OutDrawingOptionData.h"

#include "Archive.h"
#include "ObjectContainers.h"

namespace
{

// Version ledger:
// 0  border, external reference, prefix, switches, title block, records, whole-output switches,
//    flag word and the first sixteen whole-output scales, output method
// 1  the user settings that used to revert on reload: m_nTypeEL and whole-output scales 16-22
constexpr LONG kRootVersion = 1;
constexpr int kScalesOfVersion0 = 16;
// More sites than any project holds; a larger stored count is a damaged file.
constexpr LONG kMaxRecords = 10000;

template <class T> void StreamValue(CArchive& ar, T& value)
{
  if (ar.IsStoring())
    ar << value;
  else
    ar >> value;
}

// Stream steps 7-9 and the version 1 tail, the same for both directions.
void StreamTail(CArchive& ar, LONG version, CKsarOutDrawingOptionStd& root)
{
  StreamValue(ar, root.m_bDetailPerStructure);
  StreamValue(ar, root.m_bDrawByMember);
  StreamValue(ar, root.m_dwDetailTotal);
  for (int i = 0; i < kScalesOfVersion0; ++i)
    StreamValue(ar, root.m_dScaleTotal[i]);
  StreamValue(ar, root.m_bAddStrutBolt);
  StreamValue(ar, root.m_nOutStd);
  if (version >= 1)
  {
    StreamValue(ar, root.m_nTypeEL);
    for (int i = kScalesOfVersion0; i < CKsarOutDrawingOptionStd::kScaleTotalCount; ++i)
      StreamValue(ar, root.m_dScaleTotal[i]);
  }
}

// Stream steps 2-4.
void StreamHead(CArchive& ar, CKsarOutDrawingOptionStd& root)
{
  StreamValue(ar, root.m_strZorazFile);
  StreamValue(ar, root.m_strXRefFile);
  StreamValue(ar, root.m_strDrawNumPrefix);
  StreamValue(ar, root.m_dwCommon);
  StreamValue(ar, root.m_nCommonSpare);
  root.m_arrZorazTag.Serialize(ar);
  root.m_arrZorazValue.Serialize(ar);
}

} // namespace

void CKsarOutDrawingOptionStd::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << kRootVersion;
    StreamHead(ar, *this);
    MakeDrawingOption(0);
    SerializeOutDrawingOptionData(ar, m_arrDrawingOption, 0);
    StreamTail(ar, kRootVersion, *this);
    return;
  }
  LONG version = 0;
  ar >> version;
  CheckStoredVersion(ar, version, kRootVersion, "CKsarOutDrawingOptionStd");
  // Values and records a stored version lacks keep what this root holds.
  CKsarOutDrawingOptionStd loaded(CopyTag{}, *this);
  StreamHead(ar, loaded);
  SerializeOutDrawingOptionData(ar, loaded.m_arrDrawingOption, 0);
  StreamTail(ar, version, loaded);
  Swap(loaded);
  SetTempObj();
}

void SerializeOutDrawingOptionData(CArchive& ar, CObArray& arrRecords, int /*nFlag*/)
{
  if (ar.IsStoring())
  {
    ar << static_cast<LONG>(arrRecords.GetSize());
    for (INT_PTR i = 0; i < arrRecords.GetSize(); ++i)
      arrRecords[i]->Serialize(ar);
    return;
  }
  const LONG n = ar.ReadObjectCount(COutDrawingOptionData::GetMinStoredBytes());
  if (n > kMaxRecords)
  {
    CString detail;
    detail.Format("COutDrawingOptionData: %d records, more than %d", n, kMaxRecords);
    ar.ThrowError(CArchiveException::badIndex, detail);
  }
  ResizeOutDrawingOptionData(n, arrRecords, 0);
  for (INT_PTR i = 0; i < n; ++i)
    arrRecords[i]->Serialize(ar);
}
