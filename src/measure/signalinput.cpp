#include "measure/signalinput.h"

// The interface's signals are made by moc from its header, which this file brings in.
