// The ground exchange file reader.
#include "Import/HalvernExg.h"
#include "Import/ImportLimits.h"

#include "Archive.h"
#include "Exceptions.h"
#include "File.h"
#include "FileBytes.h"

#include <cmath>
#include <new>
#include <utility>

namespace
{
// Exchange files are small; anything larger is not one.
constexpr std::size_t kHvxMaxFileSize = 256u << 20;
constexpr std::size_t kTriangleBytes = 3 * sizeof(int);
// An empty point array takes its count; a boring record without layers its version, a one-byte
// name, three doubles, the water flag and the layer count.
constexpr std::size_t kMinArrayBytes = sizeof(int);
constexpr std::size_t kMinBoringBytes = 3 * sizeof(int) + 1 + 3 * sizeof(double);

void CheckFinite(CArchive& ar, double d, const char* pszWhat)
{
  if (!std::isfinite(d))
    ar.ThrowError(CArchiveException::badIndex, CString("유한하지 않은 값: ") + pszWhat);
}

void CheckPoints(CArchive& ar, const CVectorArray& points, const char* pszWhat)
{
  for (INT_PTR i = 0; i < points.GetSize(); ++i)
  {
    const CVector& p = points.ElementAt(i);
    CheckFinite(ar, p.x, pszWhat);
    CheckFinite(ar, p.y, pszWhat);
    CheckFinite(ar, p.z, pszWhat);
  }
}

void ReadSurface(CArchive& ar, CHvxSurface& surface, const char* pszWhat)
{
  surface.points.Serialize(ar);
  CheckPoints(ar, surface.points, pszWhat);
  const LONG nTriangles = ar.ReadObjectCount(kTriangleBytes);
  const LONG nPoints = static_cast<LONG>(surface.points.GetSize());
  surface.triangles.resize(static_cast<std::size_t>(nTriangles));
  for (CVxThreeNode& t : surface.triangles)
  {
    int n[3] = {};
    ar >> n[0] >> n[1] >> n[2];
    for (const int k : n)
      if (k < 0 || k >= nPoints)
        ar.ThrowError(CArchiveException::badIndex, CString("점 범위 밖의 삼각형 번호: ") + pszWhat);
    t = CVxThreeNode{n[0], n[1], n[2]};
  }
}

void ReadAll(CArchive& ar, CHalvernExg& exg)
{
  CString strTag;
  ar >> strTag;
  if (strTag != CHalvernExg::kTag)
    ar.ThrowError(CArchiveException::badSchema, "HVX 파일이 아닙니다");
  int nVersion = -1;
  ar >> nVersion;
  if (nVersion != CHalvernExg::kVersion)
    ar.ThrowError(CArchiveException::badSchema, "지원하지 않는 버전입니다");
  for (CString& strText : exg.m_strText)
    ar >> strText;
  exg.m_alignment.Serialize(ar);
  ar >> exg.m_dElevNatural;
  CheckFinite(ar, exg.m_dElevNatural, "원지반 표고");
  ReadSurface(ar, exg.m_natural, "원지반면");
  ar >> exg.m_dElevExcavation;
  CheckFinite(ar, exg.m_dElevExcavation, "굴착지반 표고");
  ReadSurface(ar, exg.m_excavation, "굴착지반면");
  const LONG nOutlines = ar.ReadObjectCount(kMinArrayBytes);
  if (nOutlines > kMaxImportSites)
  {
    CString strReason;
    strReason.Format(CString(kMsgTooManyImportSites), static_cast<int>(nOutlines), kMaxImportSites);
    ar.ThrowError(CArchiveException::badIndex, strReason);
  }
  exg.m_outlines.resize(static_cast<std::size_t>(nOutlines));
  for (CVectorArray& outline : exg.m_outlines)
  {
    outline.Serialize(ar);
    CheckPoints(ar, outline, "외곽선");
  }
  exg.m_borings.resize(static_cast<std::size_t>(ar.ReadObjectCount(kMinBoringBytes)));
  for (CBoringDataEx& boring : exg.m_borings)
    boring.Serialize(ar);
  if (ar.GetBytesLeft() != 0)
    ar.ThrowError(CArchiveException::badIndex, "파일 끝에 남은 자료가 있습니다");
}
} // namespace

BOOL CHalvernExg::LoadFile(const CString& strPath)
{
  std::string bytes;
  int nOsError = 0;
  if (!ksar::core::ReadFileBytes(strPath.str(), kHvxMaxFileSize + 1, bytes, nOsError))
  {
    m_strError = "파일을 열 수 없습니다";
    return FALSE;
  }
  return LoadBytes(bytes);
}

BOOL CHalvernExg::LoadBytes(const std::string& bytes)
{
  try
  {
    if (bytes.size() > kHvxMaxFileSize)
      throw CArchiveException(CArchiveException::badIndex, "파일이 너무 큽니다");
    CMemFile memory(std::vector<BYTE>(bytes.begin(), bytes.end()));
    CArchive ar(&memory, CArchive::load);
    CHalvernExg staged;
    ReadAll(ar, staged);
    staged.m_strError.Empty();
    *this = std::move(staged);
    return TRUE;
  }
  catch (const CException& e)
  {
    m_strError = e.GetMessageText();
  }
  catch (const std::bad_alloc&)
  {
    m_strError = "메모리가 부족합니다";
  }
  return FALSE;
}
