// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether one more helper thread may start and still leave the room that Qt's drawing needs
// under a tight limit on processes (`ulimit -u`, which counts every thread of the user): Qt's
// raster engine splits large fills over a pool of up to one thread per processor, starts those
// threads as it needs them (they end after half a minute idle) and waits for every part, so a
// pool thread that the limit refuses leaves the window waiting for ever. Under a loose limit
// (the usual thousands) this is always true and costs one look at the limit.
bool roomForHelperThread();
