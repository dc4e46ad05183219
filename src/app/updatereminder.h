#pragma once

class Desktop;
class modHelp;

// At start-up, once more than fourteen days lie between today and the day it last asked, asks whether
// to look for a newer version and on Yes opens the download page. The day it last asked is the only
// thing it keeps, under "Settings"/"Duration" in the per-user store, key and value scrambled.
void RunUpdateReminder(Desktop& desktop, const modHelp& help);
