// The sample files' handler of the main window.
#include "app/Form1.h"

void Form1::PushButton13_Click() {}
