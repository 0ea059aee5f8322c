// The step list of the construction-stage page and its popups.
#pragma once

class CGridCtrlMng;
class CKsarAnaysisConstruction;

// "STEP" over both columns, then one row per construction step of the model (none without one): a
// radio bound to *pnStep (one group over the rows) and the step's number + 1. Widths 30 and 45.
void SetStepRadioGrid(CGridCtrlMng& grid, const CKsarAnaysisConstruction* pModel, int* pnStep);
