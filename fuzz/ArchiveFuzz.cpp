// Fuzz target of the archive primitives and the MFC-named containers: the first bytes choose a
// sequence of loads (and whether the archive reads a file or a pipe), the rest is the archive they
// read. Every load ends in a value or a clean CException; a container that loads stores, reloads
// and stores the same bytes again.
#include "FuzzSupport.h"

#include "Archive.h"
#include "Arrays.h"
#include "ArchiveBytes.h"
#include "Cp949.h"
#include "Exceptions.h"
#include "File.h"
#include "Lists.h"
#include "Maps.h"
#include "ObjectContainers.h"

#include <algorithm>
#include <memory>

namespace {

using ksar::test::Bytes;

// A stream that cannot tell its position or length, as a pipe: the archive has no bound on counts
// and lengths then and must grow only with the bytes that arrive.
class CFuzzPipe : public CMemFile
{
public:
  using CMemFile::CMemFile;
  ULONGLONG GetPosition() const override { throw CFileException(CFileException::badSeek); }
  ULONGLONG GetLength() const override { throw CFileException(CFileException::badSeek); }
};

// A small stored object for the object-array and keyed-map routines.
class CFuzzRecord : public CObject
{
public:
  void Serialize(CArchive& ar) override
  {
    if (ar.IsStoring())
      ar << m_n << m_str;
    else
      ar >> m_n >> m_str;
  }
  int m_n = 0;
  CString m_str;
};

// A text that CP949 cannot hold (a UTF-16 text may carry such characters): it stores as '?' by
// design, so the stream of a container holding one is not expected to be stable (two keys of a map
// may become one).
bool IsLossy(const CString& s)
{
  return CString(Cp949ToUtf8(Utf8ToCp949(s.str()))) != s;
}

template <class C>
bool HasLossyText(const C&)
{
  return false;
}

bool HasLossyText(const CStringArray& a)
{
  for (INT_PTR i = 0; i < a.GetSize(); ++i)
    if (IsLossy(a[i]))
      return true;
  return false;
}

bool HasLossyText(const CStringList& list)
{
  for (POSITION pos = list.GetHeadPosition(); pos;)
    if (IsLossy(list.GetNext(pos)))
      return true;
  return false;
}

bool HasLossyText(const CMapStringToString& map)
{
  for (POSITION pos = map.GetStartPosition(); pos;)
  {
    CString key, value;
    map.GetNextAssoc(pos, key, value);
    if (IsLossy(key) || IsLossy(value))
      return true;
  }
  return false;
}

// Loads one container; what loaded must store a stable stream.
template <class C>
void LoadContainer(CArchive& ar)
{
  C loaded;
  loaded.Serialize(ar);
  if (HasLossyText(loaded))
    return;
  C reloaded;
  ksar::fuzz::CheckStableReload([&](CArchive& out) { loaded.Serialize(out); },
                                [&](CArchive& in) { reloaded.Serialize(in); },
                                [&](CArchive& out) { reloaded.Serialize(out); },
                                "a container does not reload to what it stored");
}

void LoadOne(CArchive& ar, BYTE op)
{
  switch (op % 19)
  {
  case 0: { BYTE v; ar >> v; break; }
  case 1: { WORD v; ar >> v; break; }
  case 2: { int v; ar >> v; break; }
  case 3: { LONGLONG v; ar >> v; break; }
  case 4: { double v; ar >> v; break; }
  case 5: { float v; ar >> v; break; }
  case 6:
  {
    CString s;
    ar >> s;
    CString back;
    ksar::test::LoadBytes(ksar::test::StoreBytes([&](CArchive& out) { out << s; }), [&](CArchive& in) { in >> back; });
    if (!IsLossy(s) && back != s)
      ksar::fuzz::Fail("a loaded text does not reload equal");
    break;
  }
  case 7: (void)ar.ReadCount(); break;
  case 8: (void)ar.ReadObjectCount(4); break;
  case 9: LoadContainer<CStringArray>(ar); break;
  case 10: LoadContainer<CStringList>(ar); break;
  case 11: LoadContainer<CDWordArray>(ar); break;
  case 12: LoadContainer<CByteArray>(ar); break;
  case 13: LoadContainer<CWordArray>(ar); break;
  case 14: LoadContainer<CMapStringToString>(ar); break;
  case 15:
  {
    CObArray array;
    try
    {
      SerializeObArray<CFuzzRecord>(ar, array, 5);
    }
    catch (...)
    {
      DeleteObArrayEntries<CFuzzRecord>(array);
      throw;
    }
    DeleteObArrayEntries<CFuzzRecord>(array);
    break;
  }
  case 16:
  {
    CMapStringToPtr map;
    try
    {
      SerializeMap<CFuzzRecord>(ar, map, 6);
    }
    catch (...)
    {
      DeleteMapEntries<CFuzzRecord>(map);
      throw;
    }
    DeleteMapEntries<CFuzzRecord>(map);
    break;
  }
  case 17: { bool v; ar >> v; break; }
  default:
  {
    BYTE buffer[64];
    (void)ar.Read(buffer, static_cast<UINT>(op % sizeof(buffer)));
    break;
  }
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  if (size == 0)
    return 0;
  const std::size_t nOps = std::min<std::size_t>(data[0] % 16 + 1, size - 1);
  const BYTE* ops = data + 1;
  const Bytes archive(data + 1 + nOps, data + size);
  try
  {
    // Bit 7 of the first byte reads through a pipe.
    std::unique_ptr<CMemFile> file =
      (data[0] & 0x80) ? std::make_unique<CFuzzPipe>(archive) : std::make_unique<CMemFile>(archive);
    CArchive ar(file.get(), CArchive::load, 64);
    for (std::size_t i = 0; i < nOps; ++i)
      LoadOne(ar, ops[i]);
  }
  catch (const CException&)
  {
  }
  return 0;
}
