// CPelmoOptionStd: the option object, which is the drawing context: a shared immutable environment
// table, the print settings, the text scale and the use-blocks switch. Copies are cheap snapshots, so
// every drawing operation (view, workers) draws through its own copy.
#pragma once

#include "Object.h"
#include "PelmoEnvDef.h"
#include "PrintSettings.h"
#include "String.h"
#include "Types.h"

#include <atomic>
#include <memory>
#include <vector>

class CArchive;
class CSkedraBase;

class CPelmoOptionStd : public CObject
{
public:
  // kind is stored and handed back; the document builds its object with 5.
  explicit CPelmoOptionStd(LONG kind = 5);
  // A snapshot: it shares the table the other has now; later edits of either side never reach the other.
  CPelmoOptionStd(const CPelmoOptionStd& other);
  CPelmoOptionStd& operator=(const CPelmoOptionStd& other);
  ~CPelmoOptionStd() override = default;

  // The option stream (ledger in PelmoOptionArchive.cpp). Loading reads into a fresh object and takes it
  // over only when the whole stream was read; a newer version or a bad count throws CArchiveException.
  // Empty, duplicate or suffix-clashing layer names are repaired to the code's default name and noted.
  void Serialize(CArchive& ar) override;
  // What the last load repaired (one line per entry), empty when nothing.
  const std::vector<CString>& GetLoadNotes() const { return m_loadNotes; }

  LONG GetKind() const { return m_nKind; }

  // --- environments -------------------------------------------------------------------------------
  // Makes environment code current on the canvas: its look (layer, colour by layer, line type, weight,
  // text and dimension styles) and its layer definition. The text height applies only while the canvas
  // has no explicit height, multiplied by the text scale. Sub-code 5 selects the dashed line type; any
  // other sub-code acts as 0. Scales, colour overrides, alignment and text angle are untouched. An
  // unknown code or a null canvas changes nothing and is counted (GetEnvMissCount).
  void SetEnvType(CSkedraBase* canvas, LONG code, LONG sub = 0, LONG reserved = -1) const;
  // Changes only the canvas's current line type (numbered table: 3 centre, 5 hidden).
  void SetEnvLType(CSkedraBase* canvas, LONG lineType) const;
  // SetEnvType calls that changed nothing (unknown code or null canvas), for diagnostics and tests.
  int GetEnvMissCount() const { return m_nEnvMisses.load(); }

  LONG GetEnvCount() const { return static_cast<LONG>(m_pTable->size()); }
  // The environment of the code, or nullptr outside the table. The pointer stays valid while this
  // object keeps its table (until the next SetEnv, SetEnvTable, ResetEnvDefaults, load or assignment).
  const CPelmoEnvDef* GetEnv(LONG code) const;
  // Replaces one environment (the option sheet). FALSE, nothing changed, when the code is outside the
  // table, a value is out of range, or the layer name is empty or clashes with another (equal, or one
  // ends with the other).
  BOOL SetEnv(LONG code, const CPelmoEnvDef& def);
  // Replaces the whole table (1 to 1024 entries, each valid, names clash-free); FALSE leaves it.
  BOOL SetEnvTable(const CPelmoEnvTable& table);
  // Back to the default table of 63 environments.
  void ResetEnvDefaults();
  // The table this object draws with (shared, immutable).
  const std::shared_ptr<const CPelmoEnvTable>& GetEnvTable() const { return m_pTable; }

  // --- text scale and use-blocks (per context, not stored) -------------------------------------------
  // The factor on the text heights SetEnvType applies and the symbol routines use; never on an explicit
  // SetTextHeight. 1 by default.
  double GetScaleText() const { return m_dScaleText; }
  // A non-finite or non-positive factor is ignored.
  void SetScaleText(double factor);
  // Whether symbols are inserted as blocks (TRUE) or drawn exploded. Whoever builds a drawing context
  // sets it from the drawing options at drawing time.
  BOOL IsUseMivarBlock() const { return m_bUseMivarBlock; }
  void SetUseMivarBlock(BOOL use) { m_bUseMivarBlock = use ? TRUE : FALSE; }

  // --- printing -------------------------------------------------------------------------------------
  const CPrintSettings& GetPrintSettings() const { return m_print; }
  // FALSE, nothing changed, for settings that are not valid (CPrintSettings::IsValid).
  BOOL SetPrintSettings(const CPrintSettings& settings);

private:
  LONG m_nKind;
  std::shared_ptr<const CPelmoEnvTable> m_pTable;
  CPrintSettings m_print;
  double m_dScaleText = 1.0;
  BOOL m_bUseMivarBlock = TRUE;
  std::vector<CString> m_loadNotes;
  mutable std::atomic<int> m_nEnvMisses{0};
};
