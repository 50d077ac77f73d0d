// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCursor>
#include <QImage>
#include <QPoint>

// A pointer made from a picture at the screen's device pixel ratio: the picture is scaled
// smoothly to as many device pixels as it has logical ones times the ratio, so at a scale of 1.5
// or 2 the pointer has the size of the system's own pointers and stays sharp. The hot spot is
// in the picture's own pixels (logical ones); (-1, -1) is the picture's centre.
QCursor pointerAtRatio(const QImage& picture, QPoint hotSpot, qreal ratio);
