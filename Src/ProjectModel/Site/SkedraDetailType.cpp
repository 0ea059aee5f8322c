// The drawing detail record: copy and stream.
#include "Site/SkedraDetailType.h"

#include "Member/ArchiveIo.h"
#include "Sections/DBMatBeam.h"

#include <utility>

namespace
{
// Copies and streams a drawing detail that owns its steel section, and inserts and fetches such
// records in an object array. Both constructors create a section and assignment copies into the
// existing one, so two records never share it. Loading fills a local record and hands it over
// through the assignment operator.
constexpr LONG kSkedraDetailTypeVersion = 0;
} // namespace

CSkedraDetailType::CSkedraDetailType() : m_pMatBeam(std::make_unique<CDBMatBeam>()) {}

// The section is created before the assignment runs, because operator= writes through m_pMatBeam
// and needs an object there.
CSkedraDetailType::CSkedraDetailType(const CSkedraDetailType& src)
    : CObject(), m_pMatBeam(std::make_unique<CDBMatBeam>())
{
  *this = src;
}

CSkedraDetailType::~CSkedraDetailType() = default;

CSkedraDetailType& CSkedraDetailType::operator=(const CSkedraDetailType& src)
{
  if (&src == this)
    return *this;
  m_nType = src.m_nType;
  m_nCount = src.m_nCount;
  m_nValue1 = src.m_nValue1;
  m_nValue2 = src.m_nValue2;
  m_nValue3 = src.m_nValue3;
  m_nValue4 = src.m_nValue4;
  m_nValue5 = src.m_nValue5;
  m_nValue6 = src.m_nValue6;
  m_nValue7 = src.m_nValue7;
  m_strKey = src.m_strKey;
  m_strName = src.m_strName;
  m_sArrText.Copy(src.m_sArrText);
  m_nIndex = src.m_nIndex;
  m_nValue8 = src.m_nValue8;
  m_nValue9 = src.m_nValue9;
  m_nValue10 = src.m_nValue10;
  m_nValue11 = src.m_nValue11;
  m_nValue12 = src.m_nValue12;
  m_nValue13 = src.m_nValue13;
  m_nValue14 = src.m_nValue14;
  m_nValue15 = src.m_nValue15;
  *m_pMatBeam = *src.m_pMatBeam;
  return *this;
}

void CSkedraDetailType::Serialize(CArchive& ar)
{
  int nVersion = kSkedraDetailTypeVersion;
  Io(ar, nVersion);
  if (ar.IsLoading())
    CheckStoredVersion(ar, nVersion, kSkedraDetailTypeVersion, "CSkedraDetailType");
  CSkedraDetailType loaded;
  CSkedraDetailType& t = ar.IsStoring() ? *this : loaded;
  IoAll(ar, t.m_nType, t.m_strName, t.m_nIndex, t.m_nCount);
  t.m_sArrText.Serialize(ar);
  // This order is the stored layout and does not follow the numbers in the names; changing it
  // would put the values of existing records into the wrong fields.
  IoAll(ar, t.m_nValue8, t.m_nValue9, t.m_nValue10, t.m_nValue11, t.m_nValue1, t.m_nValue2, t.m_nValue3, t.m_strKey,
        t.m_nValue4, t.m_nValue5, t.m_nValue6, t.m_nValue12, t.m_nValue13, t.m_nValue14, t.m_nValue7, t.m_nValue15);
  t.m_pMatBeam->Serialize(ar);
  // Loading ends in operator=, so a field that is streamed but not copied there would be read and
  // then lost.
  if (ar.IsLoading())
    *this = loaded;
}

CSkedraDetailType* InsertDetailType(CObArray& arr, INT_PTR nPos)
{
  // A position outside the list appends (an insert past the end would leave a gap).
  const INT_PTR nAt = nPos < 0 || nPos > arr.GetSize() ? arr.GetSize() : nPos;
  auto pDetail = std::make_unique<CSkedraDetailType>();
  // The unique_ptr holds the record until InsertAt has returned, so an exception there frees it;
  // release then leaves it to the array.
  arr.InsertAt(nAt, pDetail.get());
  return pDetail.release();
}

CSkedraDetailType* GetDetailTypeAt(const CObArray& arr, INT_PTR i)
{
  // The cast is not checked at run time, so the array may hold only CSkedraDetailType objects. A
  // null element also gives null.
  return i >= 0 && i < arr.GetSize() ? static_cast<CSkedraDetailType*>(arr[i]) : nullptr;
}
