// Saved scenes and their bitmaps: copies and streams with bounded loading.
#include "Site/VxSceneData.h"

#include "Member/ArchiveIo.h"
#include "Root/KsarDataStd.h"

#include <utility>

namespace
{
// Streams saved views with their bitmap and optional drawing, copies them, and picks the scenes of
// a data set by object index. Each Serialize handles both directions, so the order of its calls is
// the stored layout. Loading fills a local object and assigns it at the end, so an exception
// leaves the target unchanged. Bitmap sizes are checked against each other and against the bytes
// left before memory is taken for the pixels.
constexpr LONG kBitmapVersion = 0;
constexpr LONG kSceneVersion = 0;

void IoVector(CArchive& ar, CVector& v)
{
  IoAll(ar, v.x, v.y, v.z);
}

void IoWord(CArchive& ar, WORD& w)
{
  if (ar.IsStoring())
    ar << w;
  else
    ar >> w;
}
} // namespace

void CBitmapTp::Serialize(CArchive& ar)
{
  int nVersion = kBitmapVersion;
  Io(ar, nVersion);
  if (ar.IsStoring())
  {
    IoAll(ar, m_nType, m_nWidth, m_nHeight, m_nWidthBytes);
    IoWord(ar, m_nPlanes);
    IoWord(ar, m_nBitsPixel);
    // No byte count is stored. The loader works it out as planes x bytes per row x height, so
    // m_bits must have just that size, or the fields after it are read from the wrong place.
    if (!m_bits.empty())
      ar.Write(m_bits.data(), static_cast<UINT>(m_bits.size()));
    return;
  }
  CheckStoredVersion(ar, nVersion, kBitmapVersion, "CBitmapTp");
  CBitmapTp loaded;
  IoAll(ar, loaded.m_nType, loaded.m_nWidth, loaded.m_nHeight, loaded.m_nWidthBytes);
  IoWord(ar, loaded.m_nPlanes);
  IoWord(ar, loaded.m_nBitsPixel);
  // This test has to come before the casts to unsigned below, which would turn -1 into a huge
  // size.
  if (loaded.m_nWidth < 0 || loaded.m_nHeight < 0 || loaded.m_nWidthBytes < 0)
    ar.ThrowError(CArchiveException::badSchema, "CBitmapTp: negative bitmap size");
  // A row may be padded but not too short: a width of 100 at 24 bits needs 2400 bits, so 300 bytes
  // per row pass, 304 pass and 299 fail.
  const auto nRowBits = static_cast<ULONGLONG>(loaded.m_nWidth) * loaded.m_nBitsPixel;
  if (static_cast<ULONGLONG>(loaded.m_nWidthBytes) * 8 < nRowBits)
    ar.ThrowError(CArchiveException::badSchema, "CBitmapTp: bytes per row too few for the width");
  const ULONGLONG nBytes = static_cast<ULONGLONG>(loaded.m_nPlanes) * static_cast<ULONGLONG>(loaded.m_nWidthBytes) *
                           static_cast<ULONGLONG>(loaded.m_nHeight);
  // Checked before the resize, so a damaged size cannot ask for more memory than the archive has
  // data. The second bound keeps the cast to UINT exact.
  if (nBytes > ar.GetBytesLeft() || nBytes > 0xFFFFFFFFull)
    ar.ThrowError(CArchiveException::endOfFile, "CBitmapTp: pixel data larger than the bytes left");
  loaded.m_bits.resize(static_cast<std::size_t>(nBytes));
  if (nBytes > 0 && ar.Read(loaded.m_bits.data(), static_cast<UINT>(nBytes)) != nBytes)
    ar.ThrowError(CArchiveException::endOfFile, "CBitmapTp: pixel data cut short");
  *this = std::move(loaded);
}

CVxSceneData::CVxSceneData() = default;

CVxSceneData::CVxSceneData(const CVxSceneData& src) : CObject()
{
  *this = src;
}

CVxSceneData::~CVxSceneData() = default;

CVxSceneData& CVxSceneData::operator=(const CVxSceneData& src)
{
  if (&src == this)
    return *this;
  // Serialize hands over a loaded scene through this operator, so a member missing here would be
  // read and then lost.
  m_strName = src.m_strName;
  m_bSaveEntityState = src.m_bSaveEntityState;
  m_bDrawing = src.m_bDrawing;
  m_nObjIndex = src.m_nObjIndex;
  m_Bitmap = src.m_Bitmap;
  m_Skedra = src.m_Skedra;
  m_bOrtho = src.m_bOrtho;
  m_cubeView = src.m_cubeView;
  m_rectView = src.m_rectView;
  m_nViewValue = src.m_nViewValue;
  m_vView1 = src.m_vView1;
  m_vView2 = src.m_vView2;
  m_dOrtho1 = src.m_dOrtho1;
  m_dOrtho2 = src.m_dOrtho2;
  m_dOrtho3 = src.m_dOrtho3;
  m_dOrtho4 = src.m_dOrtho4;
  m_dOrtho5 = src.m_dOrtho5;
  m_vPersp1 = src.m_vPersp1;
  m_vPersp2 = src.m_vPersp2;
  m_dPersp = src.m_dPersp;
  m_vEyesCenter = src.m_vEyesCenter;
  m_strText = src.m_strText;
  m_bDCEnable = src.m_bDCEnable;
  m_mapEtt = src.m_mapEtt;
  return *this;
}

void CVxSceneData::Add(const CString& strKey)
{
  // The map serves as a set: the value is null and adding a key twice leaves one entry.
  m_mapEtt[strKey] = nullptr;
}

void CVxSceneData::GetPtrArraySceneData(CPtrArray& out, const CKsarDataStd* pDataStd, LONG nObjIndex)
{
  // Without a data set, out stays as it is. Matches are appended to what out already holds, as
  // pointers to the scenes in the data set's list and not as copies.
  if (!pDataStd)
    return;
  for (INT_PTR i = 0; i < pDataStd->m_arrSceneData.GetSize(); ++i)
  {
    auto* pScene = static_cast<CVxSceneData*>(pDataStd->m_arrSceneData[i]);
    if (pScene && pScene->m_nObjIndex == nObjIndex)
      out.Add(pScene);
  }
}

void CVxSceneData::Serialize(CArchive& ar)
{
  int nVersion = kSceneVersion;
  Io(ar, nVersion);
  if (ar.IsLoading())
    CheckStoredVersion(ar, nVersion, kSceneVersion, "CVxSceneData");
  CVxSceneData loaded;
  CVxSceneData& t = ar.IsStoring() ? *this : loaded;
  Io(ar, t.m_strName);
  // Holds a place in the layout: storing writes an empty list, loading drops whatever it reads.
  // Without it the fields that follow would shift.
  CStringArray arrLegacy;
  arrLegacy.Serialize(ar);
  Io(ar, t.m_bSaveEntityState);
  IoDiscardInt(ar);
  Io(ar, t.m_bOrtho);
  IoVector(ar, t.m_cubeView.m_v1);
  IoVector(ar, t.m_cubeView.m_v2);
  IoAll(ar, t.m_rectView.left, t.m_rectView.top, t.m_rectView.right, t.m_rectView.bottom, t.m_nViewValue);
  IoVector(ar, t.m_vView1);
  IoVector(ar, t.m_vView2);
  IoAll(ar, t.m_dOrtho1, t.m_dOrtho2, t.m_dOrtho3, t.m_dOrtho4, t.m_dOrtho5);
  IoVector(ar, t.m_vPersp1);
  IoVector(ar, t.m_vPersp2);
  Io(ar, t.m_dPersp);
  IoVector(ar, t.m_vEyesCenter);
  IoAll(ar, t.m_bDrawing, t.m_strText);
  // The flag is streamed just before, so on loading it already tells whether a drawing follows. If
  // none does, the scene ends up with a default drawing and not its former one.
  if (t.m_bDrawing)
    t.m_Skedra.Serialize(ar);
  Io(ar, t.m_nObjIndex);
  t.m_Bitmap.Serialize(ar);
  if (ar.IsStoring())
  {
    // Only the keys are stored, after their count. Their order does not matter, as loading puts
    // them into a map again.
    ar << static_cast<int>(m_mapEtt.GetCount());
    for (const CMapStringToPtr::CPair* p = m_mapEtt.PGetFirstAssoc(); p; p = m_mapEtt.PGetNextAssoc(p))
      ar << p->key;
    return;
  }
  const LONG nKeys = ar.ReadObjectCount(1);
  for (LONG i = 0; i < nKeys; ++i)
  {
    CString strKey;
    ar >> strKey;
    loaded.Add(strKey);
  }
  *this = loaded;
}
