#include "updatereminder.h"

void RunUpdateReminder(Desktop&, const modHelp&) {}
