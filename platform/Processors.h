// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The processors this process may run on: what a search can keep busy at once.
int availableProcessors();
