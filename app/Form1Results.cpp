// The results list's handlers of the main window: editing, saving and copying the results.
#include "app/Form1.h"

void Form1::PushButton2_Click() {}

void Form1::PushButton4_Click() {}

void Form1::PushButton6_Click() {}

void Form1::ListView2_DblClick() {}

void Form1::ListView2_KeyDown(int /*keyCode*/, int /*shift*/) {}
