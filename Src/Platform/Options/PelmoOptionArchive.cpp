// The option stream of CPelmoOptionStd: version, kind, the environment table in code order and the
// print settings, loaded into a fresh object and taken over on success.
#include "PelmoOptionStd.h"

#include "Archive.h"
#include "DefaultEnvTable.h"
#include "Exceptions.h"
#include "MessageBox.h"
#include "MessageBus.h"

// clang-format off
// Version ledger of the option stream (the text scale and the use-blocks switch are not stored):
// 1  kind, environment count N and N entries in code order, print settings
// clang-format on
namespace
{

constexpr LONG kOptionVersion = 1;
// The smallest stored entry: two empty texts (one byte each), four LONGs and eight doubles.
constexpr std::size_t kMinEntryBytes = 2 * 1 + 4 * 4 + 8 * 8;

// Replaces empty names and names that clash with an earlier one by the code's default name; a default
// name that clashes too is made unique with the code. Returns a note per repaired entry.
std::vector<CString> RepairLayerNames(CPelmoEnvTable& table)
{
  std::vector<CString> notes;
  for (int i = 0; i < static_cast<int>(table.size()); ++i)
  {
    CPelmoEnvDef& def = table[static_cast<std::size_t>(i)];
    auto clashesEarlier = [&](const CString& name) {
      if (name.IsEmpty())
        return true;
      for (int j = 0; j < i; ++j)
        if (EnvLayerNamesConflict(table[static_cast<std::size_t>(j)].strLayer, name))
          return true;
      return false;
    };
    if (!clashesEarlier(def.strLayer))
      continue;
    const CString old = def.strLayer;
    CString name = GetDefaultEnvLayerName(i);
    for (int attempt = 1; clashesEarlier(name) || FindEnvLayerConflict(table, name, i) >= 0; ++attempt)
      name.Format("KS-%02d-ENV-%d", i, attempt);
    def.strLayer = name;
    CString note;
    if (old.IsEmpty())
      note.Format("도면 환경 %d: 빈 레이어 이름을 \"%s\"(으)로 바꾸었습니다.", i, name.GetString());
    else
      note.Format("도면 환경 %d: 겹치는 레이어 이름 \"%s\"을(를) \"%s\"(으)로 바꾸었습니다.", i, old.GetString(),
                  name.GetString());
    notes.push_back(note);
  }
  return notes;
}

} // namespace

void CPelmoOptionStd::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << kOptionVersion << m_nKind << GetEnvCount();
    for (const CPelmoEnvDef& def : *m_pTable)
      def.Store(ar);
    CPrintSettings print = m_print;
    print.Serialize(ar);
    return;
  }

  LONG version = 0;
  ar >> version;
  if (version < 1 || version > kOptionVersion)
    ar.ThrowError(CArchiveException::badSchema, "drawing options: unknown version");
  LONG kind = 0;
  ar >> kind;
  const LONG count = ar.ReadObjectCount(kMinEntryBytes);
  if (count < 1 || count > kPelmoMaxEnvCount)
    ar.ThrowError(CArchiveException::badSchema, "drawing options: environment count out of range");
  CPelmoEnvTable table(static_cast<std::size_t>(count));
  for (CPelmoEnvDef& def : table)
  {
    def.Load(ar);
    if (!def.HasValidValues())
      ar.ThrowError(CArchiveException::badSchema, "drawing options: environment value out of range");
  }
  CPrintSettings print;
  print.Serialize(ar);

  std::vector<CString> notes = RepairLayerNames(table);
  m_nKind = kind;
  m_pTable = std::make_shared<const CPelmoEnvTable>(std::move(table));
  m_print = print;
  m_loadNotes = std::move(notes);
  if (!m_loadNotes.empty() && IsUiThread())
    AfxMessageBox(m_loadNotes.front() + (m_loadNotes.size() > 1 ? CString(" ...") : CString()),
                  MB_OK | MB_ICONWARNING);
}
