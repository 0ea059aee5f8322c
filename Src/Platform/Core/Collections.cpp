// The non-template parts of the collections: their misuse errors and the MFC archive layouts of
// the byte, word, dword and string arrays, the string list and the string-to-string map.
#include "Arrays.h"

#include "Archive.h"
#include "Exceptions.h"
#include "Lists.h"
#include "Maps.h"

#include <algorithm>
#include <string>

namespace ksar::core {

void ThrowIndexOutOfRange(const char* operation, INT_PTR index, INT_PTR size)
{
  // With size 5 the text reads "0..4"; an empty collection has no valid index, so it gets its own
  // wording instead of "0..-1".
  std::string range = size > 0 ? "0.." + std::to_string(size - 1) : "none (the collection is empty)";
  throw CInvalidArgException(CString(std::string(operation) + ": index " + std::to_string(index) +
                                     " is out of range; valid indexes: " + range));
}

void ThrowRangeOutOfRange(const char* operation, INT_PTR first, INT_PTR count, INT_PTR size)
{
  // Reports the start and the length as given, so for index 3, count 4 and size 5 the message
  // reads "4 elements from index 3 do not lie inside the 5 elements".
  throw CInvalidArgException(CString(std::string(operation) + ": " + std::to_string(count) +
                                     " elements from index " + std::to_string(first) +
                                     " do not lie inside the " + std::to_string(size) + " elements"));
}

void ThrowBadCount(const char* operation, INT_PTR count)
{
  throw CInvalidArgException(CString(std::string(operation) + ": negative count " + std::to_string(count)));
}

void ThrowNullPosition(const char* operation)
{
  throw CInvalidArgException(CString(std::string(operation) + ": null POSITION"));
}

void ThrowForeignPosition(const char* operation)
{
  throw CInvalidArgException(CString(std::string(operation) + ": the POSITION belongs to another list"));
}

void ThrowEmptyCollection(const char* operation)
{
  throw CInvalidArgException(CString(std::string(operation) + ": the list is empty"));
}

} // namespace ksar::core

namespace {

// Fixed-width elements in little-endian order, moved through a small block so that a count from
// a stream of unknown length never allocates more than what arrives.
template <class ARRAY>
void SerializeFixed(CArchive& ar, ARRAY& array)
{
  using T = typename ARRAY::value_type;
  constexpr std::size_t kBlock = 4096;
  // Sized in elements, not bytes: 4096 bytes of stack for BYTE, 16384 for DWORD.
  BYTE block[kBlock * sizeof(T)];
  if (ar.IsStoring())
  {
    const INT_PTR size = array.GetSize();
    ar.WriteCount(static_cast<DWORD_PTR>(size));
    for (INT_PTR first = 0; first < size; first += kBlock)
    {
      // The last block may be partial: 5000 elements go out as 4096 and then 904. The explicit
      // template argument is needed because kBlock is unsigned and size is signed.
      const std::size_t n = static_cast<std::size_t>(std::min<INT_PTR>(kBlock, size - first));
      // Shifting by value instead of copying memory keeps the layout independent of the host's
      // byte order: the WORD 0x1234 becomes the bytes 34 12.
      for (std::size_t i = 0; i < n; ++i)
        for (std::size_t b = 0; b < sizeof(T); ++b)
          block[i * sizeof(T) + b] = static_cast<BYTE>(array[first + static_cast<INT_PTR>(i)] >> (8 * b));
      ar.Write(block, static_cast<UINT>(n * sizeof(T)));
    }
    return;
  }
  // Read before the array is cleared, so a count that ReadCount rejects leaves the old elements in
  // place.
  const DWORD_PTR count = ar.ReadCount(sizeof(T));
  array.RemoveAll();
  for (DWORD_PTR first = 0; first < count; first += kBlock)
  {
    const std::size_t n = static_cast<std::size_t>(std::min<DWORD_PTR>(kBlock, count - first));
    // Read returns fewer bytes only at the end of the data. Three DWORDs need 12 bytes; if 10
    // arrive this throws and none of that block is added, though elements from earlier blocks stay
    // in the array.
    if (ar.Read(block, static_cast<UINT>(n * sizeof(T))) != n * sizeof(T))
      ar.ThrowError(CArchiveException::endOfFile,
                    "the data ends early: reading " + std::to_string(count) + " array elements");
    for (std::size_t i = 0; i < n; ++i)
    {
      T v = 0;
      // Each byte is widened to T before the shift, so the top byte of a DWORD is shifted as
      // unsigned and cannot run into the sign bit of an int.
      for (std::size_t b = 0; b < sizeof(T); ++b)
        v = static_cast<T>(v | (static_cast<T>(block[i * sizeof(T) + b]) << (8 * b)));
      array.Add(v);
    }
  }
}

} // namespace

void CByteArray::Serialize(CArchive& ar)
{
  CObject::Serialize(ar);
  SerializeFixed(ar, *this);
}

void CWordArray::Serialize(CArchive& ar)
{
  CObject::Serialize(ar);
  SerializeFixed(ar, *this);
}

void CDWordArray::Serialize(CArchive& ar)
{
  CObject::Serialize(ar);
  SerializeFixed(ar, *this);
}

void CStringArray::Serialize(CArchive& ar)
{
  // The base part comes first in both directions; storing and loading must keep the same order.
  CObject::Serialize(ar);
  if (ar.IsStoring())
  {
    ar.WriteCount(static_cast<DWORD_PTR>(GetSize()));
    for (const CString& s : m_data)
      ar << s;
    return;
  }
  const DWORD_PTR count = ar.ReadCount(1); // a text takes at least its one-byte length
  RemoveAll();
  for (DWORD_PTR i = 0; i < count; ++i)
  {
    // Texts vary in length, so they are read singly; if one throws, the array keeps those already
    // added.
    CString s;
    ar >> s;
    Add(s);
  }
}

void CStringList::Serialize(CArchive& ar)
{
  CObject::Serialize(ar);
  if (ar.IsStoring())
  {
    ar.WriteCount(static_cast<DWORD_PTR>(GetCount()));
    // GetNext returns the current text and moves pos on, which is why the loop has no step of its
    // own.
    for (POSITION pos = GetHeadPosition(); pos;)
      ar << GetNext(pos);
    return;
  }
  const DWORD_PTR count = ar.ReadCount(1);
  RemoveAll();
  for (DWORD_PTR i = 0; i < count; ++i)
  {
    CString s;
    ar >> s;
    // Appending at the tail restores the order in which the head-to-tail walk stored the texts.
    AddTail(s);
  }
}

void CMapStringToString::Serialize(CArchive& ar)
{
  CObject::Serialize(ar);
  if (ar.IsStoring())
  {
    ar.WriteCount(static_cast<DWORD_PTR>(GetCount()));
    for (const CPair* p = PGetFirstAssoc(); p; p = PGetNextAssoc(p))
      ar << p->key << p->value;
    return;
  }
  const DWORD_PTR count = ar.ReadCount(2); // key and value take at least one byte each
  RemoveAll();
  // Counts stored pairs, not distinct keys, so three pairs with one key repeated leave two
  // entries.
  for (DWORD_PTR i = 0; i < count; ++i)
  {
    CString key, value;
    ar >> key >> value;
    SetAt(key, value); // a repeated key keeps its first place and takes the later value
  }
}
