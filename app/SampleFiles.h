#pragma once

#include "platform/Services.h"

// The first-run record of the sample files beside the program.
void TakeSampleSnapshot(Services& services);
