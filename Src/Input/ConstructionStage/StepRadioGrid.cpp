// The construction steps as a radio list.
#include "ConstructionStage/StepRadioGrid.h"

#include "Construction/ConstructionStep.h"
#include "Construction/KsarAnaysisConstruction.h"
#include "Grid/GridCell.h"
#include "Grid/GridCtrlMng.h"

// Builds the list from scratch as a fixed header row and one row per step, all radios sharing the
// caller's int, which therefore has to outlive the grid's cells.
void SetStepRadioGrid(CGridCtrlMng& grid, const CKsarAnaysisConstruction* pModel, int* pnStep)
{
  const int nSteps = pModel ? static_cast<int>(pModel->GetStepSize()) : 0;
  grid.SetGridDefault(nSteps + 1, 2, 1, 0);
  grid.AddCell(0, 0, "STEP");
  grid.AddCell(0, 1, "STEP");
  grid.SetColumnWidth(0, 30);
  grid.SetColumnWidth(1, 45);
  for (int i = 0; i < nSteps; ++i)
  {
    CString text;
    // m_nStep counts from 0, the shown number from 1.
    text.Format("%d", static_cast<int>(pModel->GetStep(i)->m_nStep + 1));
    grid.AddCell(i + 1, 0, pnStep, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_RADIO);
    grid.AddCell(i + 1, 1, text, GRID_FORMAT_DEFAULT, GRID_ATTR_READONLY);
  }
  // The group can be closed only after its last row exists; 4 steps give rows 1 to 4, and without
  // steps there is no range to set.
  if (nSteps > 0)
    grid.SetLastCellRangeOfRadio(1, 0, nSteps, 0);
}
