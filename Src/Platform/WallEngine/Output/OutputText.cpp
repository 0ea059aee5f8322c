// Line, field and unit helpers of the result writers.
#include "Output/OutputText.h"

#include "Analysis/WallUnits.h"
#include "Output/FixedField.h"
#include "String.h"
#include "WallEngineErrors.h"

void AppendOutputLine(std::string& out, std::string_view text)
{
  out += text;
  out += "\r\n";
}

void AppendOutputField(std::string& out, double value, int width, int decimals, int nStage, const char* what,
                       double depth)
{
  if (AppendFixedField(out, value, width, decimals))
    return;
  CString problem;
  problem.Format("the %s %g at %.2f m is too large to print (the model is unstable or its values are wrong)",
                 what, value, depth);
  throw CWallAnalysisException(nStage, problem);
}

std::string GetOutputUnitLine(WallUnitSystem unit)
{
  CString line;
  line.Format("  Unit system  : %s (forces %s, moments %s, pressures %s, lengths m, displacements mm)",
              GetUnitSystemWord(unit), GetForceUnitName(unit), GetMomentUnitName(unit),
              GetPressureUnitName(unit));
  return line.str();
}

std::string DefuseListingText(std::string_view text)
{
  std::string out(text);
  for (std::size_t at = out.find("Step No."); at != std::string::npos; at = out.find("Step No.", at + 1))
    out[at + 4] = '-';
  return out;
}
