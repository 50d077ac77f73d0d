// The input list's handlers of the main window: the sources that fill it and the edits on it.
#include "app/Form1.h"

void Form1::PushButton3_Click() {}

void Form1::PushButton7_Click() {}

void Form1::PushButton8_Click() {}

void Form1::PushButton9_Click() {}

void Form1::ListView1_ItemClick(int /*position*/) {}

void Form1::ListView1_DblClick() {}

void Form1::ListView1_MouseDown(int /*button*/, int /*shift*/, double /*x*/, double /*y*/) {}

void Form1::ListView1_MouseUp(int /*button*/, int /*shift*/, double /*x*/, double /*y*/) {}

void Form1::ListView1_MouseMove(int /*button*/, int /*shift*/, double /*x*/, double /*y*/) {
    pointer_.overOtherControl();
}

void Form1::ListView1_OLEDragOver(const DropData& /*data*/, int* /*effect*/) {}

void Form1::ListView1_OLEDragDrop(const DropData& /*data*/) {}
