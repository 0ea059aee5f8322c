// The automatic stratum cells of a column group: the layers of its first two (line input) or
// three columns are walked against each other and matched by soil code, each step linking a layer
// of one column to the layers of the others.
#pragma once

#include "Types.h"

#include <memory>
#include <utility>
#include <vector>

class CAutoStratumCell;
class CKsarDataStd;
class CKsarGeologicColSecGroup;

// One cell: (column index, layer number from 1) per column, the walked column first.
using CStratumWalkCell = std::vector<std::pair<int, LONG>>;

// The cells of the columns' soil codes (codes[c][i] the code of layer i + 1 of column c): in line
// mode columns 0 and 1 (passes 0-1, 1-0), else columns 0, 1 and 2 (passes 0-12, 1-02, 2-01), the
// layer pointers shared by the passes. Too few columns give no cell. Each walk ends after at most
// (layers of its columns + 3) steps.
std::vector<CStratumWalkCell> WalkStratumColumns(const std::vector<std::vector<LONG>>& codes, BOOL bLineMode);

// The cells of the group's columns in their stored order, as (column key, layer number) entries.
std::vector<std::unique_ptr<CAutoStratumCell>> MakeAutoStratumCells(const CKsarDataStd& data,
                                                                    const CKsarGeologicColSecGroup& group);
