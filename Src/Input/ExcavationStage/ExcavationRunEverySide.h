// The excavation-stage analyses of a whole project run without a window: every analysed side of
// every site once through the engine, as the excavation-stage page's "자동실행" runs one site's,
// with the decks and listings named after the project file as the page names them.
#pragma once

#include "ExcavationStage/ExcavationAnalysisRunner.h"

#include <functional>

class CKsarCalcStd;
class CKsarInputStd;
class CKsarObj;

// The runner of site nSite; its decks lie beside the project file (none while it has no path).
CExcavationAnalysisRunner MakeSiteExcavationRunner(CKsarInputStd& input, LONG nSite, CKsarCalcStd& calc);

// Every analysed side of every site of input's project run once through the bundled engine (each
// site set to run it), the embedment as entered; the runner shows its own messages through the
// message box. fnRan is told each side's outcome right after its run.
using ExcavationSideRan = std::function<void(const CKsarObj& site, LONG nSide, ExcavationRunResult result)>;
void RunEveryExcavationSide(CKsarInputStd& input, CKsarCalcStd& calc, const ExcavationSideRan& fnRan);
