// The text dump of a site's take-off.
#include "Site/BMDump.h"

#include "Site/KsarOutBMObj.h"

namespace
{

// Turns the computed lists of one site into tab-separated text that can be compared as a plain
// string. DumpBMLists walks the lists in a fixed order and hands records and merged entries to
// Record, while summary rows and basis lines are written in place. Number and Int format the
// values, so equal results give equal text. Entries keep their list order, which means a changed
// order shows up as a difference too.
std::string Number(double v)
{
  CString text;
  text.Format("%.6f", v);
  const std::string s = text.GetString();
  // A tiny negative such as -0.0000001 rounds to "-0.000000"; dropping the sign keeps rounding
  // noise around zero from showing as a difference.
  return s == "-0.000000" ? "0.000000" : s;
}

std::string Int(int v)
{
  CString text;
  text.Format("%d", v);
  return text.GetString();
}

void Record(std::string& out, const char* kind, int list, const CBMData& r)
{
  // Merged lists hold the base type, so the section and key exist only if the entry is a
  // CBMDataTemp. Otherwise both columns stay empty and the column count is unchanged.
  const auto* p = dynamic_cast<const CBMDataTemp*>(&r);
  out += kind;
  out += "\t" + Int(list) + "\t" + Int(r.m_nCode) + "\t" + r.m_strBigClass.GetString() + "\t" +
         r.m_strMidClass.GetString() + "\t" + Int(r.m_nIdxSmallClass);
  for (const CString& s : r.m_strSize)
    out += std::string("\t") + s.GetString();
  out += std::string("\t") + r.m_strUnit.GetString() + "\t" + Int(r.m_nUnitCode) + "\t" +
         r.m_strCalcFormula.GetString() + "\t" + r.m_strShowFormula.GetString() + "\t" +
         Number(r.m_dMultiplier) + "\t" + Number(r.GetResult()) + "\t" + Int(r.m_nLevelTotal) + "\t" +
         Int(r.m_nLevelMerge) + "\t" + r.m_strPartName.GetString() + "\t" + r.m_strRemark.GetString() + "\t" +
         (p ? p->m_strSection.GetString() : "") + "\t" + (p ? p->m_strMemberKey.GetString() : "") + "\n";
}

} // namespace

std::string DumpBMLists(const CKsarOutBMObj& obj)
{
  std::string out;
  // Each group's records are followed directly by its merged entries, so a merge can be read next
  // to its input.
  for (int g = 0; g < CKsarOutBMObj::kGroups; ++g)
  {
    const CBMDataTempList& records = *obj.GetBMDataList(g);
    for (INT_PTR i = 0; i < records.GetSize(); ++i)
      Record(out, "R", g, *records.GetAt(i));
    const CBMDataList& group = *obj.GetGroupMergedList(g);
    for (INT_PTR i = 0; i < group.GetSize(); ++i)
      Record(out, "G", g, *group.GetAt(i));
  }
  for (int k = 0; k < CKsarOutBMObj::kLists; ++k)
  {
    const CBMDataList& merged = *obj.GetMergedList(k);
    for (INT_PTR i = 0; i < merged.GetSize(); ++i)
      Record(out, "M", k, *merged.GetAt(i));
    const CBMSumStringList& rows = *obj.GetSumStringList(k);
    for (INT_PTR i = 0; i < rows.GetSize(); ++i)
    {
      const CBMSumString& r = *rows.GetAt(i);
      out += "S\t" + Int(k) + "\t" + Int(r.m_key.m_nCode) + "\t" + r.m_strBigClass.GetString() + "\t" +
             r.m_strMidClass.GetString() + "\t" + r.m_strSize.GetString() + "\t" + r.m_strUnit.GetString();
      // Quantities come last because their number varies with the columns of the row.
      for (INT_PTR c = 0; c < r.m_dArrQuantity.GetSize(); ++c)
        out += "\t" + Number(r.m_dArrQuantity[c]);
      out += "\n";
    }
  }
  for (int g = 0; g < CKsarOutBMObj::kGroups; ++g)
  {
    const CBMStringList& lines = *obj.GetStringList(g);
    for (INT_PTR i = 0; i < lines.GetSize(); ++i)
    {
      const CBMString& l = *lines.GetAt(i);
      // The kind is written as its number, so renumbering its values changes the dump.
      out += "B\t" + Int(g) + "\t" + Int(static_cast<int>(l.m_nKind)) + "\t" + Int(l.m_nCode) + "\t" +
             l.m_strBigClass.GetString();
      for (const CString& s : l.m_strSize)
        out += std::string("\t") + s.GetString();
      out += std::string("\t") + l.m_strUnit.GetString() + "\t" + l.m_strShowFormula.GetString() + "\t" +
             Number(l.m_dResult) + "\t" + l.m_strPartName.GetString() + "\t" + l.m_strRemark.GetString() +
             "\n";
    }
  }
  return out;
}
