#include "app/SampleFiles.h"

void TakeSampleSnapshot(Services& /*services*/) {}
