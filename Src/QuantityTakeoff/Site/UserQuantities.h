// CUserBMRecords: the quantities the user entered for one site in the user-quantity editor: the
// records added or changed there, and the computed records they replace, per work group. The take-off
// root stores them with the project; every computation applies them after the builders, so a
// recomputation replaces the computed records and keeps the user's.
#pragma once

#include "Site/BMDataTemp.h"

#include "Base/BMList.h"

#include <memory>
#include <vector>

class CArchive;

using CBMDataTempList = CBMList<CBMDataTemp>;

class CUserBMRecords
{
public:
  static constexpr int kGroups = 24;

  CUserBMRecords() = default;
  CUserBMRecords(const CUserBMRecords& other) { *this = other; }
  CUserBMRecords& operator=(const CUserBMRecords& other);

  // Takes over an edit of work group g: the group's records marked as the user's become its user
  // records (copies); the computed records the user changed or deleted join those it replaces.
  void TakeEdit(int g, const CBMDataTempList& records, const std::vector<std::unique_ptr<CBMData>>& replaced);
  // After the builders: per replaced record one computed record of the same item (code, member key,
  // section, classes, size lines, unit) removed from its group, then copies of the user records
  // appended, marked as the user's.
  void ApplyTo(CBMDataTempList (&lists)[kGroups]) const;
  bool IsEmpty() const { return m_user.empty() && m_replaced.empty(); }
  // The user records of work group g.
  int GetUserCount(int g) const;

  // 0  user records, then replaced records: each an int32 count of (int32 work group, record)
  void Serialize(CArchive& ar);

private:
  struct CEntry
  {
    int nGroup = 0;
    std::unique_ptr<CBMDataTemp> p;
  };
  static void StoreEntries(CArchive& ar, const std::vector<CEntry>& entries);
  static std::vector<CEntry> LoadEntries(CArchive& ar);

  std::vector<CEntry> m_user;
  std::vector<CEntry> m_replaced;
};
