// The underground-structure record: stream.
#include "Earthwork/KsarUnderGround.h"

#include "Member/ArchiveIo.h"

void CKsarUnderGround::Serialize(CArchive& ar)
{
  IoDiscardInt(ar); // a version word 0 when storing, read and ignored when loading
  CKsarUnderGround loaded;
  CKsarUnderGround& t = ar.IsStoring() ? *this : loaded;
  IoAll(ar, t.m_strName, t.m_nValue1, t.m_nValue2, t.m_nValue3, t.m_dValue1, t.m_dValue2, t.m_dValue3, t.m_dValue4,
        t.m_dValue5);
  if (ar.IsLoading())
    *this = loaded;
}
