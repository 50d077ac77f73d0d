// The search run's handler of the main window.
#include "app/Form1.h"

void Form1::PushButton1_Click() {}
