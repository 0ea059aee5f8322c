// The stage of the DAVOR model that checks the wall against Peck's apparent earth pressure.
#pragma once

#include "Davor/StepDataDAVOR.h"

#include <memory>

// The "peck check" stage numbered nStep with the pressure distribution the user chose: 0
// "토층별 적용" takes the PECK card (a pressure per soil layer), any other choice ("평균치 적용")
// the PECK2 card (the layers' thickness-weighted means); both with the values 0.65 and 0.2.
std::unique_ptr<CStepData_DAVOR> MakePeckStage(LONG nStep, LONG nDistribution);
