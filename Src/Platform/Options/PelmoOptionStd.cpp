// CPelmoOptionStd: the drawing context's environments, text scale, use-blocks switch and print settings.
#include "PelmoOptionStd.h"

#include "DefaultEnvTable.h"
#include "Skedra/SkedraBase.h"

#include <cmath>

namespace
{

// The function-local static is built once, on the first call, and C++ makes that first call
// thread-safe. Handing out the same pointer means a fresh object allocates no table of its own.
std::shared_ptr<const CPelmoEnvTable> DefaultTablePointer()
{
  // One shared default table: copies of fresh objects share it too.
  static const std::shared_ptr<const CPelmoEnvTable> table = std::make_shared<const CPelmoEnvTable>(GetDefaultEnvTable());
  return table;
}

} // namespace

CPelmoOptionStd::CPelmoOptionStd(LONG kind) : m_nKind(kind), m_pTable(DefaultTablePointer()) {}

// Written out because the atomic miss counter cannot be copied: a copy starts counting at 0. A new
// field has to be added here and in operator= too.
CPelmoOptionStd::CPelmoOptionStd(const CPelmoOptionStd& other)
    : CObject(), m_nKind(other.m_nKind), m_pTable(other.m_pTable), m_print(other.m_print),
      m_dScaleText(other.m_dScaleText), m_bUseMivarBlock(other.m_bUseMivarBlock), m_loadNotes(other.m_loadNotes)
{
}

// The counter of the target stays as it is; the table is shared by pointer, not duplicated.
CPelmoOptionStd& CPelmoOptionStd::operator=(const CPelmoOptionStd& other)
{
  if (this != &other)
  {
    m_nKind = other.m_nKind;
    m_pTable = other.m_pTable;
    m_print = other.m_print;
    m_dScaleText = other.m_dScaleText;
    m_bUseMivarBlock = other.m_bUseMivarBlock;
    m_loadNotes = other.m_loadNotes;
  }
  return *this;
}

void CPelmoOptionStd::SetEnvType(CSkedraBase* canvas, LONG code, LONG sub, LONG) const
{
  const CPelmoEnvDef* def = GetEnv(code);
  // The miss counter is mutable and atomic, so this const method can count from several threads.
  if (!canvas || !def)
  {
    ++m_nEnvMisses;
    return;
  }
  canvas->AddLayer(def->ToLayerDef());
  // The text scale goes into the look here: code 40 with height 2.5 and scale 2.0 gives 5.0 on a
  // canvas without an explicit height.
  canvas->SetLook(def->ToLook(code, sub == 5, m_dScaleText));
}

void CPelmoOptionStd::SetEnvLType(CSkedraBase* canvas, LONG lineType) const
{
  // Unlike SetEnvType, a null canvas is not counted as a miss.
  if (!canvas)
    return;
  // SetLook also re-applies the width factor and row pitch of the look; keep the canvas's own.
  const double widthFactor = canvas->GetTextWidthFactor();
  const double rowPitch = canvas->GetDimExo();
  CSkedraLook look = canvas->GetLook();
  look.nLineType = lineType;
  canvas->SetLook(look);
  canvas->SetTextWidthFactor(widthFactor);
  canvas->SetDimRowPitch(rowPitch);
}

const CPelmoEnvDef* CPelmoOptionStd::GetEnv(LONG code) const
{
  if (code < 0 || code >= GetEnvCount())
    return nullptr;
  // The range check comes first because a negative code cast to size_t would become a huge index.
  return &(*m_pTable)[static_cast<std::size_t>(code)];
}

BOOL CPelmoOptionStd::SetEnv(LONG code, const CPelmoEnvDef& def)
{
  if (code < 0 || code >= GetEnvCount() || def.strLayer.IsEmpty() || !def.HasValidValues() ||
      FindEnvLayerConflict(*m_pTable, def.strLayer, code) >= 0)
    return FALSE;
  // Copy on write: the edit goes into a private copy, so snapshots keep the old table. def may
  // point into the current table, since it is copied before m_pTable lets go of it.
  auto table = std::make_shared<CPelmoEnvTable>(*m_pTable);
  (*table)[static_cast<std::size_t>(code)] = def;
  m_pTable = std::move(table);
  return TRUE;
}

BOOL CPelmoOptionStd::SetEnvTable(const CPelmoEnvTable& table)
{
  // The load applies the same count limits, so an accepted table is not refused for its size when
  // read back.
  if (table.empty() || static_cast<LONG>(table.size()) > kPelmoMaxEnvCount || !IsValidEnvTable(table))
    return FALSE;
  m_pTable = std::make_shared<const CPelmoEnvTable>(table);
  return TRUE;
}

void CPelmoOptionStd::ResetEnvDefaults()
{
  // Only the table goes back; print settings, text scale and load notes stay.
  m_pTable = DefaultTablePointer();
}

void CPelmoOptionStd::SetScaleText(double factor)
{
  if (std::isfinite(factor) && factor > 0.0)
    m_dScaleText = factor;
}

BOOL CPelmoOptionStd::SetPrintSettings(const CPrintSettings& settings)
{
  if (!settings.IsValid())
    return FALSE;
  m_print = settings;
  return TRUE;
}
