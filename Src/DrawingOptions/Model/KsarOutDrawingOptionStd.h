// CKsarOutDrawingOptionStd: the root of a project's drawing-output options: the values shared by
// every site (border, title block, table style, elevation notation, output method, the detail
// options of the whole-project output) and one COutDrawingOptionData per site, by site index.
#pragma once

#include "Arrays.h"
#include "Object.h"
#include "String.h"
#include "Types.h"

class CArchive;
class CKsarDataStd;
class COutDrawingOptionData;

class CKsarOutDrawingOptionStd : public CObject
{
public:
  static constexpr int kScaleTotalCount = 23;

  // No records, active page 0, then the drawing-general and whole-output defaults.
  CKsarOutDrawingOptionStd();
  // Deletes every record.
  ~CKsarOutDrawingOptionStd() override;
  CKsarOutDrawingOptionStd(const CKsarOutDrawingOptionStd&) = delete;
  CKsarOutDrawingOptionStd& operator=(const CKsarOutDrawingOptionStd&) = delete;

  // The project's data root (not owned), through which the sites are counted and linked; set by
  // the document right after construction. Without one the record list is left as it is.
  void SetDataStd(CKsarDataStd* pDataStd) { m_pDataStd = pDataStd; }
  CKsarDataStd* GetDataStd() const { return m_pDataStd; }

  // The project-file part, also the whole content of a ".kso" file (KsarOutDrawingOptionStream.cpp).
  // Storing first brings the records to the site count. Loading reads versions 0 and 1 into a copy
  // and takes it over only when everything was read, so a damaged stream throws CArchiveException
  // and changes nothing.
  void Serialize(CArchive& ar) override;

  // Brings the record count to the site count and relinks the records; the argument is not used.
  void MakeDrawingOption(LONG nFlag);
  // Links record i to site i for every site that has a record (the site count is read at each step).
  void SetTempObj();
  // The record of a site, made on demand; null for a negative index and for one that is still not
  // below the record count after the list was brought to the site count. Owned by the root.
  COutDrawingOptionData* GetDrawingOption(LONG nStructure);
  LONG GetDrawingOptionSize() const { return static_cast<LONG>(m_arrDrawingOption.GetSize()); }

  // Drawing-general values: no switches, the sample border under the program folder, empty title
  // block and texts, notation 0, output method 0, the three whole-output switches 1, 1, 0.
  void DefaultDrawingOptionCommon();
  // The whole-output flag word (all bits) and its 23 scales; the three switches are kept.
  void DefaultDrawingOptionDetail_Total();

  // Exchanges every value and the record list with other (the data root stays).
  void Swap(CKsarOutDrawingOptionStd& other) noexcept;

  // clang-format off
  CObArray     m_arrDrawingOption;    // owned COutDrawingOptionData*, one per site
  LONG         m_nActivePage = 0;     // the sheet's page to open on; not stored
  DWORD        m_dwCommon = 0;        // 0x1 raised table borders, 0x2 raised sub-title boxes, 0x4 no symbol blocks
  LONG         m_nTypeEL = 0;         // 0 "EL. 15.000", 1 "EL.:15.000", 2 "EL.=15.000"
  LONG         m_nOutStd = 0;         // 0 general output, 1 standard-drawing output
  CString      m_strZorazFile;        // border block file (.dgk)
  CString      m_strXRefFile;         // external-reference border (.dwg)
  CString      m_strDrawNumPrefix;
  CStringArray m_arrZorazTag;         // title-block attribute names of the border
  CStringArray m_arrZorazValue;       // their texts, same index
  LONG         m_nCommonSpare = 0;
  LONG         m_bDetailPerStructure = 1;
  LONG         m_bDrawByMember = 1;
  LONG         m_bAddStrutBolt = 0;
  DWORD        m_dwDetailTotal = 0;
  double       m_dScaleTotal[kScaleTotalCount] = {};
  // clang-format on

private:
  CKsarDataStd* m_pDataStd = nullptr;

  struct CopyTag
  {
  };
  // A deep copy of src (records included), the target of a load that may fail.
  CKsarOutDrawingOptionStd(CopyTag, const CKsarOutDrawingOptionStd& src);
};

// Stores an int32 count and each record; loads the count (at most 10 000 and within the bytes
// left), brings the list to it (new default records, the surplus deleted from the end) and reads
// every record. The int is not used.
void SerializeOutDrawingOptionData(CArchive& ar, CObArray& arrRecords, int nFlag);
// Brings the list to n records (new default records without a site, the surplus deleted from the
// end) and returns n minus the old count; a negative n does nothing and gives 0. The int is not used.
LONG ResizeOutDrawingOptionData(LONG n, CObArray& arrRecords, int nFlag);
