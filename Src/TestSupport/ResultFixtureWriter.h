// Writers of result files for the tests that read analysis results without running the engine:
// DAVOR listings, DAVOR ".tot" summaries and EXCAV listings produced from tables, laid out in the
// columns the readers take them from, as CP949 bytes with CR LF line ends. Each test knows exactly
// what its file holds.
#pragma once

#include <string>
#include <vector>

namespace ksar::test
{

// One node of a stage: the nine nodal columns as the results hold them (shear force and moment
// with the sign the reader returns; the listing prints them reversed).
struct NodeRow
{
  int node = 0;
  double depth = 0, pressure = 0, displacement = 0, value4 = 0, shear = 0, moment = 0;
  double value7 = 0, value8 = 0;
};

struct DavorStage
{
  int number = 0; // printed in the heading
  std::string title;
  double excavation = 0;
  std::vector<NodeRow> nodes;
  bool withValues78 = true; // node lines reach columns 7 and 8 (77 characters), else end at 54
  bool depthCheck = false;
  double active = 0, passive = 0;
  std::vector<double> settleDist;  // six values, or empty for no settlement table
  std::vector<double> settleValue; // six values
  int pageBreakAfter = -1;         // >= 0: a page break with a repeated heading and node line after that node
  bool closed = true;              // false: the file ends after the nodes of this stage
};

// A DAVOR listing (UTF-8 titles are written as CP949).
std::string MakeDavorListing(const std::vector<DavorStage>& stages);

// One column block of a ".tot" force table: the highest support number printed in its heading
// (as text, so that broken headings can be written) and per stage row its forces.
struct TotBlock
{
  std::string highest;
  std::vector<std::vector<double>> forces; // [stage row][support of the block]
};

struct DavorTotals
{
  std::vector<std::vector<double>> pile; // rows of ten values (stage number first)
  bool pileClosed = true;
  std::vector<double> stageDepth;    // second value of every force row, by stage row
  std::vector<TotBlock> strutBlocks; // no blocks: no strut table
  std::vector<TotBlock> anchorBlocks;
};

// A DAVOR ".tot" summary.
std::string MakeDavorTotals(const DavorTotals& totals);

// One EXCAV per-node table: values[node][stage]; the maximum column is added by the writer.
struct ExcavListing
{
  std::vector<double> depths;                          // one per node
  std::vector<std::vector<std::vector<double>>> kinds; // [kind 0-3][node][stage]
  int nodesPerPage = 0;                                // > 0: page breaks, the title repeated
  std::vector<std::string> settleLines;                // lines of the settlement section (UTF-8)
  std::vector<double> supportDepths;                   // empty: no reaction table
  std::vector<std::vector<double>> reactions;          // [stage][support]
  bool theEnd = true;
};

// An EXCAV listing.
std::string MakeExcavListing(const ExcavListing& listing);

// The CP949 bytes of a UTF-8 text with every "\n" written as CR LF.
std::string ToFileBytes(const std::string& utf8);

} // namespace ksar::test
