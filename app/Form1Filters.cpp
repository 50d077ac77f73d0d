// The containment filters' handlers of the main window.
#include "app/Form1.h"

void Form1::PushButton5_Click() {}

void Form1::PushButton10_Click() {}

void Form1::PushButton11_Click() {}

void Form1::PushButton17_Click() {}
