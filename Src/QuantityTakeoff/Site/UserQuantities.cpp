// CUserBMRecords: taking over an edit, applying the user's records after a computation, and their
// stream in the take-off's part of the project file.
#include "Site/UserQuantities.h"

#include "Archive.h"

namespace
{

// Written ahead of the two lists and handed to CheckStoredVersion on load, so a change to what an
// entry holds or to the order of the lists has to raise it.
constexpr LONG kUserBMVersion = 0;
// A stored entry: its work group and at least the record's version word.
constexpr std::size_t kMinEntryBytes = 8;

// The item a computed record stands for, its quantity and formulas aside.
bool IsSameComputedItem(const CBMDataTemp& a, const CBMDataTemp& b)
{
  // Since the quantity is not compared, a stored record still finds its item after a recomputation
  // gave that item another amount.
  if (a.m_nCode != b.m_nCode || a.m_strMemberKey != b.m_strMemberKey || a.m_strSection != b.m_strSection ||
      a.m_nIdxMidClass != b.m_nIdxMidClass || a.m_strMidClass != b.m_strMidClass ||
      a.m_nIdxSmallClass != b.m_nIdxSmallClass || a.m_strUnit != b.m_strUnit)
    return false;
  for (int k = 0; k < CBMData::kSizeLines; ++k)
    if (a.m_strSize[k] != b.m_strSize[k])
      return false;
  return true;
}

std::unique_ptr<CBMDataTemp> TempCopy(const CBMData& r)
{
  // The static type is the base class. A record that really is a CBMDataTemp is copied whole; for
  // a plain CBMData only the base part can be assigned, and the fields CBMDataTemp adds keep what
  // its default constructor gives them.
  if (const auto* p = dynamic_cast<const CBMDataTemp*>(&r))
    return std::make_unique<CBMDataTemp>(*p);
  auto p = std::make_unique<CBMDataTemp>();
  static_cast<CBMData&>(*p) = r;
  return p;
}

} // namespace

// Deep copy, since entries own their records through unique_ptr; the copy constructor goes through
// here too. Each entry must hold a record, which TakeEdit and LoadEntries ensure by adding filled
// entries only.
CUserBMRecords& CUserBMRecords::operator=(const CUserBMRecords& other)
{
  if (this == &other)
    return *this;
  const auto copy = [](const std::vector<CEntry>& from)
  {
    std::vector<CEntry> to;
    for (const CEntry& e : from)
      to.push_back({e.nGroup, std::make_unique<CBMDataTemp>(*e.p)});
    return to;
  };
  m_user = copy(other.m_user);
  m_replaced = copy(other.m_replaced);
  return *this;
}

void CUserBMRecords::TakeEdit(int g, const CBMDataTempList& records,
                              const std::vector<std::unique_ptr<CBMData>>& replaced)
{
  if (g < 0 || g >= kGroups)
    return;
  // The group's earlier user records go first, so the caller has to pass the group's full list and
  // not just what changed.
  std::erase_if(m_user, [g](const CEntry& e) { return e.nGroup == g; });
  for (INT_PTR i = 0; i < records.GetSize(); ++i)
    if (records.GetAt(i) && records.GetAt(i)->m_bUser)
      m_user.push_back({g, std::make_unique<CBMDataTemp>(*records.GetAt(i))});
  // These add up over successive edits instead of starting afresh, because a recomputation brings
  // the computed records back and the earlier ones must be removed again. Two equal entries take
  // out two computed records of that item.
  for (const auto& p : replaced)
    if (p)
      m_replaced.push_back({g, TempCopy(*p)});
}

void CUserBMRecords::ApplyTo(CBMDataTempList (&lists)[kGroups]) const
{
  for (const CEntry& e : m_replaced)
  {
    CBMDataTempList& list = lists[e.nGroup];
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
    {
      CBMDataTemp* p = list.GetAt(i);
      if (p && !p->m_bUser && IsSameComputedItem(*p, *e.p))
      {
        // The list holds raw pointers, so the record is deleted along with its slot. The break
        // keeps to one record per entry; an entry that matches nothing has no effect and stays
        // stored.
        delete p;
        list.RemoveAt(i);
        break;
      }
    }
  }
  for (const CEntry& e : m_user)
  {
    // Copies are handed over, so this object stays unchanged and can be applied again to the next
    // computation; release() passes ownership to the list.
    auto p = std::make_unique<CBMDataTemp>(*e.p);
    p->m_bUser = TRUE;
    lists[e.nGroup].Add(p.release());
  }
}

int CUserBMRecords::GetUserCount(int g) const
{
  int n = 0;
  for (const CEntry& e : m_user)
    n += e.nGroup == g ? 1 : 0;
  return n;
}

void CUserBMRecords::StoreEntries(CArchive& ar, const std::vector<CEntry>& entries)
{
  ar << static_cast<int>(entries.size());
  for (const CEntry& e : entries)
  {
    ar << e.nGroup;
    e.p->Serialize(ar);
  }
}

std::vector<CUserBMRecords::CEntry> CUserBMRecords::LoadEntries(CArchive& ar)
{
  const LONG n = ar.ReadObjectCount(kMinEntryBytes);
  std::vector<CEntry> entries;
  for (LONG i = 0; i < n; ++i)
  {
    CEntry e;
    ar >> e.nGroup;
    // The group later indexes the array of lists in ApplyTo without a further check, so a number
    // from the file has to be stopped here.
    if (e.nGroup < 0 || e.nGroup >= kGroups)
    {
      CString s;
      s.Format("CUserBMRecords: work group %d outside 0 to %d", e.nGroup, kGroups - 1);
      ar.ThrowError(CArchiveException::badSchema, s);
    }
    e.p = std::make_unique<CBMDataTemp>();
    e.p->Serialize(ar);
    entries.push_back(std::move(e));
  }
  return entries;
}

// clang-format off
// 0  user records, replaced records
// clang-format on
void CUserBMRecords::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << static_cast<int>(kUserBMVersion);
    StoreEntries(ar, m_user);
    StoreEntries(ar, m_replaced);
    return;
  }
  int nVersion = 0;
  ar >> nVersion;
  CheckStoredVersion(ar, nVersion, kUserBMVersion, "CUserBMRecords");
  // Both lists are read into locals before either member changes, so an exception while reading
  // leaves the present records as they were. Nothing in the stream tells the lists apart except
  // their order, which must match the storing branch.
  std::vector<CEntry> user = LoadEntries(ar);
  std::vector<CEntry> replaced = LoadEntries(ar);
  m_user = std::move(user);
  m_replaced = std::move(replaced);
}
